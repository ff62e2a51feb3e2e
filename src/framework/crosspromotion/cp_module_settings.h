#pragma once

#include <boost/describe/enum.hpp>

namespace Kivo::CrossPromotion {

struct CPModuleVersion {
  static constexpr char moduleVersion[] = "1.5.7_15";
  static constexpr char apiVersion[] = "1";
};

/// Each is also the name of its level.
BOOST_DEFINE_ENUM_CLASS(CPModuleType, CPNews, CPPromo, CPAboutUs, CPSettings, CPMain)

/// `SettingPageOnly` uses no backend data, and its parents' button leads straight to the settings.
enum class CPOverlayMode { FullCrossPromotion = 0, SettingPageOnly = 1 };

enum class ScreenOrientation { Portrait, LandscapeLeft };

struct CPModuleSettings {
  static constexpr ScreenOrientation OrientationToForce = ScreenOrientation::LandscapeLeft;

  static bool IsLandscapeModeOn();
  /// The runtime data's overlay mode.
  static bool IsSettingPageOnly();
};

}  // namespace Kivo::CrossPromotion
