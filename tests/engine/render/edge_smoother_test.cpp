/*
 * Draws a hard black and white slope, smooths it and compares each pixel with the share of it that
 * lies under the exact line, for flat and steep edges alike.
 */
#include "engine/render/edge_smoother.h"

#include "render_test.h"

TEST(EdgeSmoother, RecoversHowMuchOfEachPixelASlopeCovers) {
  constexpr int kSide = 160;  // several bands each way, which are smoothed on threads of their own
  for (const float slope : {0.125F, -0.25F}) {
    for (const bool transposed : {false, true}) {
      const auto place = [&](int x, int y) { return transposed ? glm::ivec2(y, x) : glm::ivec2(x, y); };
      // With a slope of 0.125, column 12 is filled up to 80 + 1.5625, so pixel 81 is covered by
      // 0.5625: it goes in white and should come out near 143.
      const auto coverage = [&](int x, int y) { return Clamp01(kSide / 2.F + slope * (x + 0.5F) - y); };
      Image image(kSide, kSide);
      for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x)
          image.SetPixel(place(x, y).x, place(x, y).y, coverage(x, y) > 0.5F ? kWhitePixel : kBlackPixel);
      }

      EdgeSmoother().Smooth(image);
      for (int y = 0; y < kSide; ++y) {
        // Skips the ends, where the border cuts the slope's steps short.
        for (int x = 12; x < kSide - 12; ++x) {
          ASSERT_NEAR(image.Pixel(place(x, y).x, place(x, y).y).g, 255 * coverage(x, y), 3) << x << ", " << y;
        }
      }
    }
  }
}
