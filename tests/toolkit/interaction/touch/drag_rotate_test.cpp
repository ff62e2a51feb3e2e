#include "toolkit/interaction/touch/drag_rotate.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "support/engine_test.h"
#include "toolkit/interaction/interaction_types.h"

class DragRotateTest : public EngineTest {
 protected:
  DragRotateTest() {
    RegisterInteractionTypes();
    Place(R"([{"name": "Camera", "position": [0, 0, -10], "components": {"Camera": {"orthographic": true}}},
              {"name": "Mount", "children": [{"name": "Knob", "components": {
                "SphereCollider": {"radius": 3}, "DragRotate": {"axis": "Z"}, "InputDetector": {}}}]}])");
    RunFrames();
  }

  /// On a circle around the knob, anticlockwise from the right.
  static Vec2 Around(float degrees) {
    return At<Camera>("Camera").WorldToViewportPoint(Rotate(AngleAxis(degrees, kForward), kRight * 2.F));
  }
  void Sweep(int from, int to) {
    for (int angle = from; angle != to;) MoveTo(Around(static_cast<float>(angle += to > from ? 10 : -10)));
  }
  static DragRotate& Knob() { return At<DragRotate>("Knob"); }
};

TEST_F(DragRotateTest, TheGrippedPointStaysUnderTheFingerAboutEveryAxis) {
  const std::pair<DragRotate::Axis, Vec3> cases[] = {{DragRotate::Axis::X, {0, 90, 0}},
                                                     {DragRotate::Axis::Y, {90, 0, 0}},
                                                     {DragRotate::Axis::Z, {0, 180, 30}}};
  Knob().maxIdleSpeed = 0;
  for (const auto& [axis, mounting] : cases) {
    Knob().axis = axis;
    At("Mount").SetLocalEulerAngles(mounting);
    RunFrames();
    const Vec3 gripped = At("Knob").InverseTransformDirection(kUp);
    Down(Around(90));
    Sweep(90, 540);
    EXPECT_THAT(At("Knob").TransformDirection(gripped), IsNear(-kRight, 1e-3)) << EnumName(axis);
    Up();
  }
}

TEST_F(DragRotateTest, HoldsAtALimitUntilTheFingerTurnsBack) {
  Knob().minAngle = 0;
  Knob().maxAngle = 400;
  Down(Around(0));
  Sweep(0, 700);
  EXPECT_EQ(Knob().AccumulatedAngle(), 400);
  Sweep(700, 660);  // The first step back only takes a new grip.
  EXPECT_NEAR(Knob().AccumulatedAngle(), 370, 0.1);
  Sweep(660, 0);
  EXPECT_EQ(Knob().AccumulatedAngle(), 0);
}

TEST_F(DragRotateTest, SpinsOnAtItsCappedSpeedAndSlowsDown) {
  Down(Around(0));
  Sweep(0, -30);
  Up();
  RunFor(3);
  EXPECT_NEAR(Knob().AccumulatedAngle(), -30 - 45 * 45 / (2 * 22.F), 0.5);
}

TEST_F(DragRotateTest, KeepsItsAngleWhenTheRayMissesTimeStandsStillOrTheFingerIsLost) {
  Down(Around(0));
  Sweep(0, 50);
  Time::SetScale(0);
  RunFrames();
  EXPECT_EQ(Knob().idleRotationSpeed, 45);
  Time::SetScale(1);

  At("Camera").SetLocalEulerAngles({0, 180, 0});
  Sweep(50, 90);
  EXPECT_TRUE(Knob().IsDragging());
  InputFeed::CancelAll();
  RunFrames(10);
  EXPECT_FALSE(Knob().IsDragging());
  EXPECT_NEAR(At("Knob").LocalEulerAngles().z, 50, 0.1);
}
