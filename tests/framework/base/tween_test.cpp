/*
 * Checks the easing curves against known numbers and then the motions that use them. Motions asked
 * of one object wait in a queue: the front one takes its first step at once, reports a frame after
 * its last step and makes room for the next. Stopping and deactivating interrupt that course, and
 * rectangles take it with their own position and size.
 */
#include "engine/core/enum_names.h"
#include "engine/ui/rect_transform.h"
#include "framework/base/base_test.h"
#include "framework/base/base_types.h"
#include "framework/base/tween/ease_families.h"
#include "framework/base/tween/kivo_tween_obj_manager.h"
#include "framework/base/tween/kivo_tween_transform.h"

namespace {

using namespace Kivo::Base;
using namespace Kivo::Base::KivoTweenTransform;
using enum KivoTweenEaseType;
using testing::ElementsAre;

// Start 0, change 1 and duration 1 make the result the bare factor.
float Factor(KivoTweenEaseType ease, float t) { return KivoTweenEasing::GetEasingFactor(ease, t, 0, 1, 1); }

TEST(KivoEasing, CurvesRunFromZeroToOneThroughTheirKnownValues) {
  for (const KivoTweenEaseType ease : kEnumValues<KivoTweenEaseType>) {
    EXPECT_NEAR(Factor(ease, 0), 0, 1e-7) << EnumName(ease);
    // ExpoIn is 2^(10(t-1)) - 0.001, hence 0.999 at the end and 0.03025 half way. At 0 the formula
    // would miss the tolerance, so the start needs a case of its own.
    EXPECT_FLOAT_EQ(Factor(ease, 1), ease == ExpoIn ? 0.999F : 1) << EnumName(ease);
  }
  const std::tuple<KivoTweenEaseType, float, float> cases[] = {
      {BackIn, 0.5, -0.0876975},       {BackOut, 0.5, 1.0876975},       {BackInOut, 0.25, -0.0996818},
      {BounceOut, 0.5, 0.765625},      {ElasticOut, 0.5, 1.015625},     {ElasticInOut, 0.25, 0.0119694},
      {ElasticInOut, 0.75, 0.9880306}, {ExpoIn, 0.5, 0.03025},          {CircularIn, 0.6, 0.2},
      {CubicOut, 0.5, 0.875},          {QuartIn, 0.5, 0.0625},          {StrongIn, 0.5, 0.03125},
      {KivoTweenEaseType(37), 0.5, 0}, {KivoTweenEaseType(-1), 0.5, 0},
  };
  for (const auto& [ease, t, factor] : cases) EXPECT_NEAR(Factor(ease, t), factor, 1e-6) << EnumName(ease);
  // Amplitude 4 and period 2 give a shift of 2/(2 pi) * asin(2/4) = 1/6, so the sine is sin(5
  // pi/6) = 0.5; the decay is 2^(-10 * 1/4), and 12 is start plus change.
  EXPECT_NEAR(CsElastic::EaseOut(1, 10, 2, 4, 4, 2), 12 + 4 * std::exp2(-2.5) * 0.5, 1e-9);
  EXPECT_NEAR(CsElastic::EaseIn(0.7, 0, 1, 1, 0, 0), Factor(ElasticIn, 0.7F), 1e-6);
}

class KivoTweenTest : public BaseTest {
 protected:
  KivoTweenTest() { RunFrames(); }  // for a frame time

  Callback Noting(const std::string& name) {
    return [this, name] { heard.push_back(name); };
  }

  SceneObject& object = Scene::Create("Thing");
};

TEST_F(KivoTweenTest, RequestsRunInTurnAndReportAFrameAfterTheirLastStep) {
  KivoMove(object, {4, 0, 0}, {4 * kFrame, LinearNone, Noting("move")});
  KivoScale(object, Vec3(3), {0, QuadIn, Noting("scale")});
  // The first of the four steps is taken within the request itself.
  EXPECT_EQ(object.Position().x, 1);
  RunFrames(3);
  EXPECT_EQ(object.Position().x, 4);
  EXPECT_THAT(heard, ElementsAre());
  RunFrames();
  EXPECT_THAT(heard, ElementsAre("move"));
  // With no duration the scaling is complete in the frame that reports the move.
  EXPECT_EQ(object.LocalScale(), Vec3(3));
  RunFrames();
  EXPECT_THAT(heard, ElementsAre("move", "scale"));
  EXPECT_EQ(object.Get<KivoTweenMotion>(), nullptr);
}

TEST_F(KivoTweenTest, StoppingLeavesTheObjectWhereItIsAndIsHarmlessWhenIdle) {
  KivoMoveLocal(object, {60, 0, 0}, Noting("first"));
  KivoRotate(object, {0, 0, 60}, Noting("second"));
  KivoScale(object, Vec3(2), Noting("third"));
  StopCurrent(object);
  // The move was dropped silently after one step of 60, and the rotation began at once. This call
  // reports the rotation and drops the scaling before it begins.
  object.Get<KivoTweenObjManager>()->StopAll(true);
  StopCurrent(object);
  StopAll(object);
  RunFor(3);
  EXPECT_THAT(heard, ElementsAre("second"));
  EXPECT_THAT(object.Position(), IsNear(Vec3(1, 0, 0), 1e-4));
  EXPECT_NEAR(object.LocalEulerAngles().z, 1, 1e-3);
  EXPECT_EQ(object.LocalScale(), Vec3(1));
}

TEST_F(KivoTweenTest, ARectangleIsMovedByItsAnchoredPositionAndScaledByItsSize) {
  RectTransform& rect = object.Add<RectTransform>();
  KivoMoveLocal(rect, {30, 40}, BounceOut);
  KivoScale(rect, {200, 50});
  RunFor(2.2F);
  EXPECT_EQ(rect.anchoredPosition, Vec2(30, 40));
  EXPECT_EQ(rect.size, Vec2(200, 50));
  // The scene transform stays untouched; only the rectangle's own fields change.
  EXPECT_EQ(object.WorldMatrix(), Mat4(1));
}

TEST_F(KivoTweenTest, DeactivationHaltsTheQueueUntilItIsStopped) {
  KivoMove(object, {1, 0, 0}, Noting("halted"));
  KivoMove(object, {2, 0, 0}, Noting("next"));
  object.SetActive(false);
  object.SetActive(true);
  RunFor(3);
  EXPECT_THAT(heard, ElementsAre());
  // Reactivating does not resume the halted motion, which blocks the next one until it is dropped.
  StopCurrent(object);
  RunFor(2);
  EXPECT_THAT(heard, ElementsAre("next"));
}

TEST_F(KivoTweenTest, AShakeSetUpInALevelStaysOnItsAxisAndEndsAtItsOrigin) {
  // Needed before the level can name the component.
  RegisterBaseTypes();
  Place(R"([{"name": "Shaker", "position": [5, 6, 7], "components":
      {"KivoTweenTransformTesting": {"testType": "SHAKE", "testMagnitudeForShake": 10}}}])");
  At("Shaker").Send("RunTest");
  float widest = 0;
  for (int frame = 0; frame < 62; ++frame) {
    widest = std::max(widest, std::abs(At("Shaker").Position().x - 5));
    EXPECT_EQ(At("Shaker").Position().y, 6);
    RunFrames();
  }
  EXPECT_THAT(widest, testing::AllOf(testing::Gt(2), testing::Le(10)));
  EXPECT_EQ(At("Shaker").Position(), Vec3(5, 6, 7));
}

}  // namespace
