/*
 * Checks the easing curves, first all of them for their ends and for jumps, then a choice of them
 * against known values.
 */
#include "engine/tween/easing.h"

#include <gtest/gtest.h>

TEST(Easing, EveryCurveRunsFromStartToEndWithoutAJump) {
  for (const Ease ease : kEnumValues<Ease>) {
    SCOPED_TRACE(EnumName(ease));
    EXPECT_EQ(Eased(ease, 0), 0);
    // A punch swings out and comes back, so it ends where it began.
    EXPECT_EQ(Eased(ease, 1), ease == Ease::punch ? 0 : 1);
    // Each of the 10,000 small steps may move the curve by 0.02 at most, which a gap between two
    // pieces of a curve would exceed.
    for (int i = 0; i < 10'000; ++i)
      ASSERT_NEAR(Eased(ease, i / 1e4F), Eased(ease, (i + 1) / 1e4F), 0.02) << i;
  }
}

TEST(Easing, MatchesTheUsualCurves) {
  using enum Ease;
  // The numbers follow from the formulas: easeInOutQuart at 0.25 is 8 * 0.25^4 = 0.03125.
  const struct {
    Ease ease;
    float t, expected;
  } cases[] = {{easeInQuad, 0.5F, 0.25F},
               {easeOutCubic, 0.5F, 0.875F},
               {easeInOutQuart, 0.25F, 0.03125F},
               {easeInOutQuint, 0.75F, 0.984375F},
               {easeOutSine, 1.F / 3, 0.5F},
               {easeInExpo, 0.5F, 0.03125F},
               {easeInCirc, 0.6F, 0.2F},
               {easeOutBounce, 0.5F, 0.765625F},
               {easeOutBounce, 0.9F, 0.988125F},
               {easeInBack, 0.5F, -0.0876975F},
               {easeInOutBack, 0.25F, -0.0996818F},
               {easeOutElastic, 0.5F, 1.015625F},
               {easeInOutElastic, 0.25F, 0.0119694F}};
  for (const auto& [ease, t, expected] : cases) EXPECT_NEAR(Eased(ease, t), expected, 1e-6) << EnumName(ease);
}
