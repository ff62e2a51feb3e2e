/*
 * Checks the order in which components wake, start, update and end, along with delayed calls,
 * routines, calls by name, level loads and parenting. A Witness writes each event with its
 * object's name into one shared list, which shows the order across objects. Tests step the engine
 * by frames and compare the list through TakeCalls, which empties it for the next check.
 */
#include "engine/core/missing.h"
#include "engine/core/time.h"
#include "engine/scene/component_types.h"
#include "engine/scene/levels.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

std::vector<std::string> calls;

std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

class Witness : public Component {
 public:
  static void Describe(Type<Witness>& type) {
    type.Method("Ring", &Witness::Ring).Method("Count", &Witness::Count);
  }

  void Ring() { Note("ring"); }
  void Count(float number) { Note(fmt::format("count {}", number)); }

  // Runs up to a co_await and goes on when the awaited thing is done. "last" follows "paused"
  // because the outer routine waits for the whole inner one.
  Routine Pace() {
    Note("first");
    co_await NextFrame();
    Note("second");
    co_await Pause();
    Note("last");
  }

  std::function<void()> onUpdate;

 private:
  Routine Pause() {
    co_await WaitSeconds(0.5F);
    Note("paused");
  }

  void Note(std::string_view what) { calls.push_back(fmt::format("{} {}", Object().name, what)); }
  void Awake() override { Note("awake"); }
  void OnEnable() override { Note("on"); }
  void Start() override { Note("start"); }
  // Leaves no note, as one line a frame would drown the others in the list.
  void Update() override {
    if (onUpdate) onUpdate();
  }
  void OnDisable() override { Note("off"); }
  void OnDestroy() override { Note("gone"); }
};

class LifeCycleTest : public EngineTest {
 protected:
  LifeCycleTest() { ComponentTypes::Add<Witness>("Witness"); }

  // Runs a frame so that waking and starting are over, then clears the list, including notes that
  // other objects left there. The reference is good for as long as the object lives.
  Witness& Started(std::string name, SceneObject* parent = nullptr) {
    auto& witness = Scene::Create(std::move(name), parent).Add<Witness>();
    RunFrames();
    calls.clear();
    return witness;
  }
};

TEST_F(LifeCycleTest, AllWakeBeforeAnyStartsAndInactiveObjectsWait) {
  Place(R"([{"name": "a", "components": {"Witness": {}}, "children": [
              {"name": "hidden", "active": false, "components": {"Witness": {}}}]},
            {"name": "b", "components": {"Witness": {"enabled": false}}}])");
  RunFrames();
  // A disabled component on an active object wakes but is neither switched on nor started. Under
  // an inactive object it doesn't even wake.
  EXPECT_THAT(TakeCalls(), ElementsAre("a awake", "a on", "b awake", "a start"));

  At("hidden").SetActive(true);
  At<Witness>("b").SetEnabled(true);
  RunFrames();
  EXPECT_THAT(TakeCalls(), ElementsAre("hidden awake", "hidden on", "b on", "hidden start", "b start"));

  At("a").SetActive(false);
  At("a").SetActive(true);
  RunFrames();
  // Switching the parent reaches the child as well. Waking and starting happen once in a life, so
  // neither is noted again.
  EXPECT_THAT(TakeCalls(), ElementsAre("a off", "hidden off", "a on", "hidden on"));
}

TEST_F(LifeCycleTest, DestructionWaitsForTheEndOfTheFrameAndEmptiesRefsForGood) {
  const Ref<Witness> parent = &Started("parent");
  const Ref<Witness> child = &Started("child", &parent->Object());
  parent->Object().Destroy();
  EXPECT_TRUE(child);

  RunFrames();
  EXPECT_THAT(TakeCalls(), ElementsAre("parent off", "parent gone", "child off", "child gone"));
  EXPECT_EQ(SceneObject::Count(), 0);
  // New objects may take over the freed storage, and the old refs must not come back to life by
  // pointing at them.
  Started("heir to the freed slots");
  EXPECT_FALSE(parent);
  EXPECT_FALSE(child);
}

TEST_F(LifeCycleTest, AnUpdateMayDestroyItselfAndThoseAfterIt) {
  // The first update removes two of the three objects while the updates are under way. The third
  // must neither be skipped nor run twice: 3 frames give 3 updates.
  Witness& first = Started("first");
  Witness& second = Started("second");
  Witness& third = Started("third");
  int thirdUpdates = 0;
  first.onUpdate = [&] {
    first.Object().DestroyNow();
    second.Object().DestroyNow();
  };
  second.onUpdate = [] { ADD_FAILURE() << "updated after its destruction"; };
  third.onUpdate = [&] { ++thirdUpdates; };
  RunFrames(3);
  EXPECT_EQ(thirdUpdates, 3);
}

TEST_F(LifeCycleTest, DelayedCallsKeepGameTimeAndEndWithTheirOwner) {
  Witness& witness = Started("w");
  witness.Invoke("Ring", 0.5F);
  // At 60 frames a second the delay of 0.5 is 30 frames. 29 pass, then a second with time at a
  // standstill adds nothing, and one more frame brings the call.
  RunFrames(29);
  Time::SetScale(0);
  RunFor(1);
  EXPECT_THAT(TakeCalls(), IsEmpty());
  Time::SetScale(1);
  RunFrames();
  EXPECT_THAT(TakeCalls(), ElementsAre("w ring"));

  witness.Invoke("Ring", 0.1F);
  witness.CancelInvoke("Ring");
  EXPECT_FALSE(witness.IsInvoking("Ring"));
  witness.Invoke("Ring", 0.2F);
  witness.Destroy();
  RunFor(1);
  EXPECT_THAT(TakeCalls(), ElementsAre("w off", "w gone"));
}

TEST_F(LifeCycleTest, RoutinesStartAtOnceNestAndStop) {
  Witness& witness = Started("w");
  const Ref<RunningRoutine> routine = witness.StartRoutine(witness.Pace());
  EXPECT_THAT(TakeCalls(), ElementsAre("w first"));
  // The first frame notes "second" and begins the wait of 0.5 seconds, which is 30 frames more. It
  // therefore ends on frame 31, one after these.
  RunFrames(30);
  EXPECT_THAT(TakeCalls(), ElementsAre("w second"));
  RunFrames();
  EXPECT_THAT(TakeCalls(), ElementsAre("w paused", "w last"));
  EXPECT_FALSE(routine);

  // The routine has already noted "first" by the time it is stopped, since it starts within
  // StartRoutine. The next one ends because its object is switched off.
  witness.StartRoutine(witness.Pace())->Stop();
  witness.StartRoutine(witness.Pace());
  witness.Object().SetActive(false);
  RunFor(1);
  EXPECT_THAT(TakeCalls(), ElementsAre("w first", "w first", "w off"));
}

TEST_F(LifeCycleTest, CallsByNameReachTheRightObjectsAndNoteWhatIsMissing) {
  SceneObject& top = Started("top").Object();
  SceneObject& middle = Started("middle", &top).Object();
  Started("bottom", &middle);

  // Send stays on the object, Broadcast goes on to those below and SendUpwards to those above. The
  // last two begin with the object itself.
  middle.Send("Count", 2);
  middle.Broadcast("Ring");
  middle.SendUpwards("Ring");
  EXPECT_THAT(TakeCalls(),
              ElementsAre("middle count 2", "middle ring", "bottom ring", "middle ring", "top ring"));

  // A name that no method bears raises no error but is kept in the list of missing things.
  middle.Send("Sing");
  EXPECT_THAT(Missing::Names(), ElementsAre("Sing"));
}

TEST_F(LifeCycleTest, OnlyKeptObjectsOutliveALevel) {
  const Ref<Witness> kept = &Started("kept");
  const Ref<Witness> adopted = &Started("adopted");
  const Ref<Witness> handedBack = &Started("handedBack");
  const Ref<Witness> plain = &Started("plain");
  kept->Object().KeepAcrossLoads();
  adopted->Object().SetParent(&kept->Object());
  handedBack->Object().KeepAcrossLoads();
  // Moving under an object that isn't kept takes the protection away again, just as moving under a
  // kept one grants it.
  handedBack->Object().SetParent(&plain->Object());

  const auto load = Levels::LoadAsync("empty");
  EXPECT_TRUE(Levels::IsLoading());
  // The old level stays until a frame runs, so the caller may still use its objects right after
  // asking for the load.
  EXPECT_TRUE(plain);
  RunFrames();
  EXPECT_TRUE(load->isDone);
  EXPECT_TRUE(kept && adopted);
  EXPECT_FALSE(plain || handedBack);
}

TEST_F(LifeCycleTest, ReparentingKeepsThePlaceInTheWorldAndChildrenFollowTheirParents) {
  SceneObject& parent = Scene::Create("parent");
  parent.SetLocal({{1, 2, 3}, FromEuler({0, 90, 0}), Vec3(2)});
  SceneObject& child = Scene::Create("child");
  child.SetPosition({3, 2, 3});

  child.SetParent(&parent);
  // The child lies 2 along x from the parent. Scale 2 makes that 1, and undoing the quarter turn
  // about y brings x to z, hence (0, 0, 1).
  EXPECT_THAT(child.LocalPosition(), IsNear(Vec3(0, 0, 1), 1e-5));
  EXPECT_THAT(child.Position(), IsNear(Vec3(3, 2, 3), 1e-5));
  EXPECT_THAT(child.Forward(), IsNear(kForward, 1e-5));
  EXPECT_THAT(child.WorldScale(), IsNear(Vec3(1), 1e-5));

  parent.Translate(kUp);
  EXPECT_THAT(child.Position(), IsNear(Vec3(3, 3, 3), 1e-5));
  // The parent can't go below its own child, as that would close a ring, so the request changes
  // nothing.
  parent.SetParent(&child);
  EXPECT_EQ(parent.Parent(), nullptr);
}

}  // namespace
