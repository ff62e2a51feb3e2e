/*
 * Checks the rotation helpers by turning the axes and by reading angles back, chiefly where
 * directions leave the turning axis open.
 */
#include "support/engine_test.h"

namespace {

TEST(MathTest, EulerAnglesTurnAboutZThenXThenYAndReadBack) {
  EXPECT_THAT(Rotate(FromEuler({0, 90, 0}), kForward), IsNear(kRight, 1e-5));
  EXPECT_THAT(Rotate(FromEuler({90, 0, 0}), kForward), IsNear(-kUp, 1e-5));
  // Z takes right to up, X takes up to forward and Y takes forward to right again. Another order
  // would end elsewhere.
  EXPECT_THAT(Rotate(FromEuler({90, 90, 90}), kRight), IsNear(kRight, 1e-5));
  for (const Vec3 angles : {Vec3(10, 200, 30), Vec3(350, 5, 180), Vec3(90, 40, 0), Vec3(0)}) {
    EXPECT_THAT(ToEuler(FromEuler(angles)), IsNear(angles, 0.05));
  }
}

TEST(MathTest, TurnsSurviveOppositeAndParallelDirections) {
  EXPECT_NEAR(Angle(kForward, RotateTowards(kForward, -kForward, ToRadians(30))), 30, 1e-3);
  EXPECT_THAT(Rotate(FromToRotation(kUp, -kUp), kUp), IsNear(-kUp, 1e-5));
  EXPECT_THAT(Rotate(LookRotation(kUp), kForward), IsNear(kUp, 1e-5));
  EXPECT_THAT(Rotate(LookRotation(kRight), kUp), IsNear(kUp, 1e-5));
}

}  // namespace
