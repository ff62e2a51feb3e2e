/*
 * Checks the two ways to animate objects, TweenScheduler and ObjectTweener, over places, scales,
 * rotations and plain values. Tests start tweens, step whole frames at 60 a second and compare the
 * object with its expected state on that frame. Handlers are given by name and reach a
 * CallRecorder on the object, whose notes and values show which calls came and in what order.
 */
#include "engine/core/time.h"
#include "engine/tween/object_tweener.h"
#include "engine/tween/tween_scheduler.h"
#include "support/call_recorder.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

class Tweeners : public EngineTest {
 protected:
  // Leaves the object at local zero but at x = 10 in the world, so mixing up the two kinds of
  // position shows as a shift of 10.
  Tweeners() { parent.SetLocalPosition({10, 0, 0}); }

  // The order of these members matters: the object needs its parent and the recorder needs the
  // object, and members are initialised as declared.
  SceneObject& parent = Scene::Create("Parent");
  SceneObject& object = Scene::Create("Object", &parent);
  CallRecorder& calls = object.Add<CallRecorder>();
};

TEST_F(Tweeners, AMoveStartsFromWhereTheDelayLeftItAndCompletesOnItsTarget) {
  TweenScheduler::Move(
      object, {10.3F, 8, 0}, 1,
      {{"delay", 0.5F}, {"ease", ScheduledTweenEaseType::easeInQuad}, {"onComplete", "Done"}});
  RunFrames(10);
  // Moves the object during the delay of 30 frames, to (10.3, 4, 0) in the world. The tween must
  // start from here and not from where it stood when asked for.
  object.SetLocalPosition({0.3F, 4, 0});
  RunFrames(50);
  // 60 frames are 30 of delay and half of the move. easeInQuad gives 0.25 there, so y is 4 + 0.25
  // * 4 = 5.
  EXPECT_THAT(object.Position(), IsNear(Vec3(10.3F, 5, 0), 1e-4));
  RunFrames(29);
  EXPECT_THAT(calls.notes, IsEmpty());
  RunFrames();
  // Compared exactly, because the last step must land on the target without a rounding error. The
  // frames after it check that completion is told once.
  EXPECT_EQ(object.Position(), Vec3(10.3F, 8, 0));
  RunFrames(5);
  EXPECT_THAT(calls.notes, ElementsAre("done"));
}

TEST_F(Tweeners, NoDurationReachesTheTargetEvenWhileTimeStandsStill) {
  Time::SetScale(0);
  TweenScheduler::Scale(object, Vec3(2), 0, {{"onComplete", "Done"}});
  // The object is already there, so at any speed the duration comes out as zero.
  ObjectTweener::MoveTo(object, {{"position", object.Position()}, {"speed", 3.F}, {"onComplete", "Done"}});
  // This one does have a duration, so with time at a standstill it must not move the parent, and
  // the object stays at x = 10.
  TweenScheduler::MoveLocalX(parent, 0, 1);
  RunFrames();
  EXPECT_EQ(object.LocalScale(), Vec3(2));
  EXPECT_EQ(object.Position(), Vec3(10, 0, 0));
  EXPECT_THAT(calls.notes, ElementsAre("done", "done"));
}

TEST_F(Tweeners, APingPongReturnsAndOnlyTheLastOfTwoCompletionsFindsTheObjectAtRest) {
  // Two repeats are one way out and one way back, 12 frames each.
  const TweenOptions squash{
      {"loopType", ScheduledTweenEaseType::pingPong}, {"repeat", 2}, {"onComplete", "Done"}};
  std::vector<bool> tweening;
  calls.onCall = [&] { tweening.push_back(TweenScheduler::IsTweening(object)); };
  TweenScheduler::Scale(object, {2, 0.5F, 1}, 0.2F, squash);
  TweenScheduler::MoveLocalY(object, -1, 0.2F, squash);
  RunFrames(18);
  // 18 frames are halfway back, so x is between 2 and 1 at 1.5, and y between 0.5 and 1 at 0.75.
  EXPECT_THAT(object.LocalScale(), IsNear(Vec3(1.5F, 0.75F, 1), 1e-4));
  RunFrames(6);
  EXPECT_EQ(object.LocalScale(), Vec3(1));
  EXPECT_EQ(object.LocalPosition(), Vec3(0));
  // When the first tween completes the other is still running. On the second completion nothing is
  // left, even though the handler is called from within the scheduler.
  EXPECT_THAT(tweening, ElementsAre(true, false));
}

TEST_F(Tweeners, EachCancelsOnlyItsOwnAndANewMoveReplacesTheObjectTweenersLast) {
  ObjectTweener::MoveTo(object, {{"position", Vec3(0)}, {"time", 2.F}, {"onComplete", "Done"}});
  // Takes the place of the first move, whose handler must then stay silent. The key in capitals
  // shows that case doesn't matter.
  ObjectTweener::MoveTo(object, {{"position", Vec3(0, 1, 0)}, {"ISLOCAL", true}});
  EXPECT_FALSE(TweenScheduler::IsTweening(object));
  TweenScheduler::Scale(object, Vec3(3), 1, {{"onComplete", "Done"}});
  // Ends the scaling but not the move by ObjectTweener. Stop below does the reverse for the
  // parent, whose scheduled move goes on while its rotation ends.
  TweenScheduler::Cancel(object);
  TweenScheduler::MoveLocalZ(parent, 5, 1);
  ObjectTweener::RotateTo(parent, {{"rotation", Vec3(0, 90, 0)}});
  ObjectTweener::Stop(parent);
  RunFor(3);
  // The parent reaches (10, 0, 5) and the object's local (0, 1, 0) is added to it.
  EXPECT_EQ(object.Position(), Vec3(10, 1, 5));
  EXPECT_EQ(object.WorldScale(), Vec3(1));
  EXPECT_EQ(parent.Rotation(), kNoRotation);
  EXPECT_THAT(calls.notes, IsEmpty());
}

TEST_F(Tweeners, OnlyTheSchedulerCompletesOnTheObjectsBelowItsTargetToo) {
  CallRecorder& above = parent.Add<CallRecorder>();
  SceneObject& piece = Scene::Create("Piece");
  TweenScheduler::Scale(piece, Vec3(2), 0,
                        {{"onComplete", "Take"}, {"onCompleteTarget", &parent}, {"onCompleteParam", &piece}});
  ObjectTweener::MoveTo(
      piece,
      {{"time", 0}, {"oncomplete", "Note"}, {"onCompleteTarget", &parent}, {"oncompleteparams", "moved"}});
  RunFrames();
  EXPECT_THAT(above.notes, ElementsAre("Piece", "moved"));
  // This recorder sits on the object below the target, where the scheduler's call arrives and the
  // one from ObjectTweener does not.
  EXPECT_THAT(calls.notes, ElementsAre("Piece"));
}

TEST_F(Tweeners, TweensEndWithTheirObjectAndAGoneTargetIsNotCalled) {
  SceneObject& other = Scene::Create("Other");
  TweenScheduler::Move(other, Vec3(1), 1, {{"onComplete", "Done"}, {"onCompleteTarget", &object}});
  // The target is gone when this tween completes, and the call must not fall back on the object
  // itself, whose recorder would note it.
  TweenScheduler::Move(object, Vec3(1), 1, {{"onComplete", "Done"}, {"onCompleteTarget", &other}});
  RunFrames();
  other.Destroy();
  RunFor(2);
  EXPECT_THAT(calls.notes, IsEmpty());
}

TEST_F(Tweeners, HandlersMayStartAndCancelTweens) {
  // Called from within the scheduler's own frame: it cancels the rest of the object's tweens, the
  // running one included, and adds a hundred new ones.
  calls.onCall = [&] {
    TweenScheduler::Cancel(object);
    for (int i = 0; i < 100; ++i) TweenScheduler::MoveLocalY(parent, 1, 0);
  };
  TweenScheduler::Value(object, "Value", 2, 7, 0, {{"onComplete", "Done"}});
  TweenScheduler::Scale(object, Vec3(2), 0);
  RunFrames();
  EXPECT_THAT(calls.values, ElementsAre(7));
  // The cancel came after the value was handed over but before completion and before the scaling,
  // so neither of those takes place.
  EXPECT_THAT(calls.notes, IsEmpty());
  EXPECT_EQ(object.LocalScale(), Vec3(1));
  // Tweens added during a frame wait for the next one, even if they have no duration.
  EXPECT_EQ(parent.Position().y, 0);
  RunFrames();
  EXPECT_EQ(parent.Position().y, 1);
}

TEST_F(Tweeners, ValuesFollowACurveOrAnEase) {
  const auto curve = DataFile::Parse("[[0, 0], [0.5, 2], [1, 1]]").Root().As<AnimationCurve>();
  // Over 4 frames the curve gives 1, 2, 1.5 and 1, which makes 10, 20, 15 and 10. The fifth frame
  // shows that no call follows the end.
  TweenScheduler::Value(object, "Value", 0, 10, 4 * kFrame, {{"ease", curve}});
  RunFrames(5);
  // Halfway, easeInQuad gives 0.25, so the value is 8 - 0.25 * 8 = 6, and then 0.
  ObjectTweener::ValueTo(object, {{"from", 8},
                                  {"to", 0.F},
                                  {"time", 2 * kFrame},
                                  {"easetype", Ease::easeInQuad},
                                  {"onUpdate", "Value"}});
  RunFrames(3);
  EXPECT_THAT(calls.values, testing::Pointwise(testing::FloatNear(1e-4F), {10, 20, 15, 10, 6, 0}));
}

TEST_F(Tweeners, SpeedSetsTheDurationAndAPathPassesThroughItsPoints) {
  // Speed wins over the time given: 6 units at 2 a second take 3 seconds, so after one second x is
  // 12.
  ObjectTweener::MoveTo(object, {{"position", Vec3(16, 0, 0)}, {"speed", 2.F}, {"time", 0.1F}});
  RunFrames(60);
  EXPECT_THAT(object.Position(), IsNear(Vec3(12, 0, 0), 1e-4));

  ObjectTweener::MoveTo(object, {{"path", std::vector<Vec3>{{13, 1, 0}, {14, 0, 0}}}});
  RunFrames(15);
  // A straight line to the first point would be at 0.5 after a quarter of the time, so anything
  // clearly above it shows a curve.
  EXPECT_GT(object.Position().y, 0.55F) << "the path bends";
  RunFrames(15);
  EXPECT_THAT(object.Position(), IsNear(Vec3(13, 1, 0), 1e-4));
  RunFrames(30);
  EXPECT_EQ(object.Position(), Vec3(14, 0, 0));
}

TEST_F(Tweeners, RotationsGoTheShortWayAndAHalfTurnIsRetraced) {
  for (const float angle : {180.F, 0.F}) {
    TweenScheduler::RotateZ(object, angle, 1);
    RunFrames(30);
    // Halfway both out and back the right side points up, so the return takes the same side as the
    // way out, though a half turn is equally short either way.
    EXPECT_THAT(object.Right(), IsNear(kUp, 1e-3)) << angle;
    RunFrames(30);
  }
  object.SetLocalEulerAngles({0, 350, 0});
  ObjectTweener::RotateTo(object, {{"rotation", Vec3(0, 10, 0)}});
  RunFrames(30);
  // The short way from 350 to 10 degrees passes through 0 after half the time; the long way would
  // be facing backwards there.
  EXPECT_THAT(object.Forward(), IsNear(kForward, 1e-3));
}

TEST_F(Tweeners, RotateAroundMakesAWholeTurn) {
  // A full turn ends in the rotation it began with, so it must not be shortened to no turn at all.
  // A quarter of the time therefore has to show a quarter turn.
  TweenScheduler::RotateAround(object, Vec3(0), kForward, 360, 1);
  RunFrames(15);
  EXPECT_THAT(object.Position(), IsNear(Vec3(0, 10, 0), 1e-3));
  EXPECT_THAT(object.Right(), IsNear(kUp, 1e-3));
  RunFrames(45);
  EXPECT_THAT(object.Position(), IsNear(Vec3(10, 0, 0), 1e-3));
}
