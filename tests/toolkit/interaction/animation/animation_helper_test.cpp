#include "toolkit/interaction/animation/animation_helper.h"

#include "engine/animation/animation.h"
#include "support/engine_test.h"

using AnimationHelperTest = EngineTest;

TEST_F(AnimationHelperTest, PosesAndStopsOrPlaysOn) {
  Place(R"([{"name": "Toy", "components": {"Animation": {"playAutomatically": false, "clips": {
    "slide": {"loop": true, "tracks": {"position.x": [[0, 0], [2, 8]]}}, "other": {}}}}}])");
  Animation& animation = At<Animation>("Toy");
  const auto xAfter = [&](int frames) {
    RunFrames(frames);
    return At("Toy").Position().x;
  };

  AnimationHelper::SetToTime(animation, 0.5F);
  EXPECT_EQ(xAfter(10), 2);
  AnimationHelper::SetToEnd(animation);
  EXPECT_EQ(xAfter(10), 8);
  AnimationHelper::SetToPercentageAndPlay(animation, 0.5F, -1);
  EXPECT_EQ(xAfter(0), 4);
  EXPECT_NEAR(xAfter(15), 3, 1e-4);
  AnimationHelper::SetToTimeAndPlay(animation, 1);
  AnimationHelper::SetPlaySpeed(animation, 0, "slide", true);
  EXPECT_NEAR(xAfter(15), 5, 1e-4);
  AnimationHelper::SetPlaySpeed(animation, 0, "slide");
  EXPECT_NEAR(xAfter(15), 5, 1e-4);
}
