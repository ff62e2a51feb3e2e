#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "support/engine_test.h"
#include "toolkit/interaction/interaction_types.h"
#include "toolkit/interaction/touch/drag.h"

namespace {

/// The camera shows 7.5 by 10 units around the origin, with A to the left of it and B to the right.
class TouchTest : public EngineTest {
 protected:
  static constexpr Vec2 kOnA{0.3F, 0.5F}, kOnB{0.7F, 0.5F}, kOnNothing{0.5F, 0.95F};

  TouchTest() {
    RegisterInteractionTypes();
    Place(R"([
      {"name": "Camera", "position": [0, 0, -10],
       "components": {"Camera": {"orthographic": true, "cullingMask": ["default"]}}},
      {"name": "A", "position": [-1.5, 0, 0], "components": {"BoxCollider": {}, "InputDetector": {}}},
      {"name": "B", "position": [1.5, 0, 0], "components": {"BoxCollider": {}, "InputDetector": {}}}])");
    Listen("A");
    Listen("B");
    Note(InputDetector::OnTouchAnywhere, "*down");
    Note(InputDetector::OnTouchMoveAnywhere, "*move");
    Note(InputDetector::OnTouchReleaseAnywhere, "*up");
  }

  template <class... Args>
  void Note(Event<Args...>& event, std::string word) {
    event.Subscribe(this, [this, word = std::move(word)] { heard += (heard.empty() ? "" : " ") + word; });
  }

  void Listen(const std::string& name) {
    auto& detector = At<InputDetector>(name);
    Note(detector.OnTouch, name + "down");
    Note(detector.OnTouchMove, name + "move");
    Note(detector.OnTouchRelease, name + "up");
    Note(detector.OnTouchAndRelease, name + "tap");
  }

  std::string Stroke(Vec2 from, Vec2 to) {
    Down(from);
    MoveTo(to);
    Up();
    return std::exchange(heard, "");
  }

  std::string heard;
};

TEST_F(TouchTest, ATapIsATouchThatEndsWhereTheLastOneBegan) {
  EXPECT_EQ(Stroke(kOnA, kOnA), "Adown *down Aup Atap *up");
  EXPECT_EQ(Stroke(kOnA, kOnB), "Adown *down Bup *up");
  EXPECT_EQ(Stroke(kOnA, kOnNothing), "Adown *down *up");
  EXPECT_EQ(Stroke(kOnNothing, kOnA), "*down Aup Atap *up");
}

TEST_F(TouchTest, MovesAreReportedOnlyToThoseWhoAsk) {
  At<InputDetector>("B").detectMove = true;
  EXPECT_EQ(Stroke(kOnNothing, kOnB), "*down Bmove *move Bup *up");
  EXPECT_EQ(Stroke(kOnNothing, kOnA), "*down *move Aup *up");
}

TEST_F(TouchTest, WhatBlocksATouchDependsOnThePickingMode) {
  Place(R"([{"position": [-1.5, 0, -3], "components": {"BoxCollider": {}}},
            {"name": "Off", "position": [1.5, 0, -3],
             "components": {"BoxCollider": {}, "InputDetector": {"enabled": false}}}])");
  EXPECT_EQ(Stroke(kOnA, kOnA), "*down *up");
  InputDetector::considerOnlyColliderWithScriptAttached = true;
  EXPECT_EQ(Stroke(kOnA, kOnA), "Adown *down Aup Atap *up");
  EXPECT_EQ(Stroke(kOnB, kOnB), "*down *up");
}

TEST_F(TouchTest, TheTopCameraIsAskedFirstUnlessExcludedOrMasked) {
  Place(R"([{"name": "Top", "position": [0, 0, -10],
             "components": {"Camera": {"orthographic": true, "depth": 1, "cullingMask": ["ui"]}}},
            {"name": "C", "position": [-1.5, 0, 5], "layer": "ui",
             "components": {"BoxCollider": {}, "InputDetector": {}}}])");
  Listen("C");
  EXPECT_EQ(InputDetector::SortCamera(At<Camera>("Top"), At<Camera>("Camera")), -1);
  const auto hits = Physics::RaycastAll(At<Camera>("Top").ViewportPointToRay(kOnA));
  EXPECT_EQ(InputDetector::SortHits(hits.at(1), hits.at(0)), 1);
  EXPECT_EQ(Stroke(kOnA, kOnNothing), "Cdown *down *up");
  InputDetector::SetExclusiveCamera(&At<Camera>("Camera"));
  EXPECT_EQ(Stroke(kOnA, kOnNothing), "Adown *down *up");
  InputDetector::mask = LayerMask::Of({"ui"});
  EXPECT_EQ(Stroke(kOnA, kOnNothing), "Cdown *down *up");
}

TEST_F(TouchTest, SwitchingInputOffForgetsThePress) {
  Down(kOnA);
  InputDetector::ToggleInputHandling(false);
  Up();
  Down(kOnA);
  InputDetector::ToggleInputHandling(true);
  Up();
  EXPECT_EQ(heard, "Adown *down Aup *up");
}

class DragTest : public TouchTest {
 protected:
  DragTest() {
    Place(R"([{"name": "Far", "position": [0, 0, 4], "components": {"BoxCollider": {"size": [40, 8, 0]}}},
              {"name": "Near", "position": [0, -3, 2], "components": {"BoxCollider": {"size": [40, 2, 0]}}}])");
    drag = &At("A").Add<Drag>();
    drag->colliders = {&At<Collider>("Far"), &At<Collider>("Near")};
    RunFrames();
  }

  Vec3 Position() const { return drag->Object().Position(); }

  Drag* drag;
};

TEST_F(DragTest, TheObjectKeepsItsGripAndStaysOnTheChosenTargetAndInView) {
  Down(kOnA + Vec2(0, 0.03F));
  MoveTo({0.5F, 0.23F});
  RunFrames(2);
  EXPECT_THAT(Position(), IsNear(Vec3(0, -3, 2), 0.02));

  drag->moveMode = Drag::MoveMode::CollidersPreferIndex;
  MoveTo({1.5F, 0.23F});
  RunFrames(2);
  EXPECT_THAT(Position(), IsNear(Vec3(3.75F, -3, 4), 0.02));

  MoveTo(kOnNothing);
  EXPECT_EQ(drag->GetCurrentCollider(), nullptr);
  EXPECT_THAT(Position(), IsNear(Vec3(3.75F, -3, 4), 0.02));
}

TEST_F(DragTest, WithoutAScreenOffsetItSlidesUnderTheFinger) {
  drag->useScreenOffset = false;
  Down(kOnA + Vec2(0, 0.04F));
  RunFrames(11);
  EXPECT_NEAR(Position().y, 0.2F, 0.02F);
  RunFrames(13);
  EXPECT_NEAR(Position().y, 0.4F, 1e-3F);
}

TEST_F(DragTest, AFlingIsCappedAndCoastsToRestInASecond) {
  Down(kOnA);
  RunFor(0.5F);
  for (int frame = 1; frame <= 15; ++frame) MoveTo(kOnA + Vec2(0.04F * frame, 0));
  Up();
  EXPECT_NEAR(drag->idleVelocity.x, 10, 0.2F);
  const Vec3 released = Position();
  RunFor(1);
  EXPECT_THAT(drag->idleVelocity, IsNear(Vec3(0), 1e-3));
  EXPECT_THAT(Position() - released, IsNear(Vec3(4.8F, 0, 0), 0.15));
}

TEST_F(DragTest, ALostFingerOrAResumeEndsTheDragOnce) {
  Note(drag->OnDragEnd, "end");
  Down(kOnA);
  InputFeed::CancelAll();
  RunFrames(3);
  EXPECT_EQ(std::exchange(heard, ""), "Adown *down end");

  drag->idleVelocity = Vec3(0);
  At("A").SetPosition({-1.5F, 0, 0});
  Down(kOnA);
  engine.SetPaused(true);
  EXPECT_TRUE(drag->IsDragging());
  engine.SetPaused(false);
  RunFrames(3);
  EXPECT_EQ(heard, "Adown *down end");
}

TEST_F(DragTest, FramesThatTakeNoTimeLeaveNoTrace) {
  Down(kOnA);
  RunFor(0.5F);
  Time::SetScale(0);
  MoveTo(kOnB);
  Up();
  Time::SetScale(1);
  RunFrames();
  EXPECT_THAT(Position(), IsNear(Vec3(-1.5F, 0, 4), 0.02));
}

TEST_F(DragTest, ADynamicBodyIsSteeredSoThatWallsStopIt) {
  Place(R"([{"position": [1, 0, 4], "components": {"BoxCollider": {"size": [1, 20, 6]}}}])");
  At("B").DestroyNow();
  At<Collider>("Far").isTrigger = true;
  At("A").Add<Rigidbody>().freezeRotation = {true, true, true};
  drag->maxDragVelocity = 10;
  Down(kOnA);
  RunFor(0.6F);
  MoveTo({0.9F, 0.5F});
  RunFor(1);
  EXPECT_THAT(Position(), IsNear(Vec3(0, 0, 4), 0.2));
}

}  // namespace
