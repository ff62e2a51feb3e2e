/*
 * Checks which options a tween's parameter struct puts into its hash, and whom the finished tweens
 * then call. The first test compares entry names in order. The second runs real tweens on a scene
 * object whose recorder notes the callbacks. The assertions at the end hold at compile time.
 */
#include "support/call_recorder.h"
#include "support/engine_test.h"
#include "toolkit/interaction/tween/object_tween_params.h"
#include "toolkit/interaction/tween/scheduled_tween_params.h"

using testing::ElementsAre;

namespace {

// Joins the names with single spaces in the order of Entries(), so each expectation pins the order
// of the entries as well as their presence.
std::string Names(const TweenOptions& options) {
  std::string names;
  for (const auto& entry : options.Entries()) names += (names.empty() ? "" : " ") + entry.name;
  return names;
}

}  // namespace

using TweenParams = EngineTest;

TEST_F(TweenParams, OnlyWhatIsSetTravels) {
  // An empty curve and a parameter without its callback leave no entry.
  EXPECT_EQ(Names(ScheduledTweenParams{.animationCurve = AnimationCurve(), .onCompleteParams = 1}.ToHash()),
            "delay ease orientToPath");
  // Being set is what counts, not being non-empty: the callback "" still brings its target and
  // parameter along.
  EXPECT_EQ(
      Names(
          ScheduledTweenParams{.onComplete = "", .onUpdate = "A", .onUpdateParams = TweenOptions()}.ToHash()),
      "delay ease orientToPath onUpdate onUpdateTarget onUpdateParam onComplete onCompleteTarget "
      "onCompleteParam");
  // Here the parameter does travel without a callback, while `from` adds no name.
  EXPECT_EQ(Names(ObjectTweenParams{.onCompleteParams = 1, .from = 1.F}.ToHash()),
            "delay time easetype oncompleteparams islocal amount position scale rotation");
}

TEST_F(TweenParams, AnUnsetTargetIsTheTweenedObjectButADestroyedOneIsNobody) {
  SceneObject& object = Scene::Create("Object");
  const auto& calls = object.Add<CallRecorder>();
  const Ref<SceneObject> gone = &Scene::Create("Gone");
  gone->DestroyNow();

  TweenScheduler::Scale(object, Vec3(2), 0, ScheduledTweenParams{.onComplete = "Done"}.ToHash());
  TweenScheduler::Scale(object, Vec3(2), 0,
                        ScheduledTweenParams{.onComplete = "Done", .onCompleteTarget = gone}.ToHash());
  ObjectTweener::MoveTo(object, ObjectTweenParams{.easeType = ObjectTweenEaseType::easeInQuad,
                                                  .onComplete = "Note",
                                                  .onCompleteParams = "moved",
                                                  .position = {4, 0, 0}}
                                    .ToHash());
  RunFrames(30);
  // Thirty frames are half the tween, and easeInQuad squares the progress: 4 * 0.5 * 0.5 = 1.
  EXPECT_NEAR(object.Position().x, 1, 1e-4);
  RunFrames(30);
  // Two scalings ended but one "done" arrived, from the tween without a target of its own.
  EXPECT_THAT(calls.notes, ElementsAre("done", "moved"));
}

static_assert(static_cast<int>(ScheduledTweenEaseType::easeInBack) == 26 &&
              static_cast<int>(ScheduledTweenEaseType::pingPong) == 35);
static_assert(static_cast<int>(ObjectTweenEaseType::linear) == 21 &&
              static_cast<int>(ObjectTweenEaseType::punch) == 32);
