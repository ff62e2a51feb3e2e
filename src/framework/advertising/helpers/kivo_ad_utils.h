#pragma once

namespace Kivo::Advertisement {

/// What decides between a network's placements.
struct KivoAdUtils {
  static constexpr float kMinTabletScreenSize = 6.5F;  // inches

  /// Or free to turn that way.
  static bool IsGameInLandscape();
  static bool IsTablet();
  /// Infinite for a screen that reports no density.
  static float DeviceDiagonalSizeInInches();
};

}  // namespace Kivo::Advertisement
