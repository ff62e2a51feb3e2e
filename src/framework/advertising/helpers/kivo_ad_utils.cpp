/*
 * Judges orientation and device class from the platform, the model name and the screen's
 * measurements.
 */
#include "framework/advertising/helpers/kivo_ad_utils.h"

#include <limits>

#include "engine/core/screen.h"
#include "platform/device.h"

namespace Kivo::Advertisement {

bool KivoAdUtils::IsGameInLandscape() {
  const bool mayTurn = (Device::IsAndroid() || Device::IsIOS()) && Device::autorotatesToLandscape;
  return mayTurn || Screen::Width() > Screen::Height();
}

bool KivoAdUtils::IsTablet() {
  // Without a density the diagonal is infinite, so such an Android device counts as a tablet.
  return (Device::IsAndroid() && DeviceDiagonalSizeInInches() >= kMinTabletScreenSize) ||
         Device::model.find("iPad") != std::string::npos;
}

float KivoAdUtils::DeviceDiagonalSizeInInches() {
  // 1200 by 1600 pixels at 200 dpi is 6 by 8 inches, so 10.
  return Device::dpi > 0 ? glm::length(Screen::Size() / Device::dpi) : std::numeric_limits<float>::infinity();
}

}  // namespace Kivo::Advertisement
