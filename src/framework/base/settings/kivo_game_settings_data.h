#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

namespace Kivo::Base {

/// The items of the user's settings. `RESETGAME` is an action and has no state.
enum class KivoGameSettingsModuleType { NONE = 0, SFX = 1, MUSIC = 2, RESETGAME = 4, CUSTOM = 5 };
BOOST_DESCRIBE_ENUM(KivoGameSettingsModuleType, NONE, SFX, MUSIC, RESETGAME, CUSTOM)

/// The names of the settings window's rows.
struct CPSettingsUIPanels {
  static constexpr char SFXUIPanel[] = "sfx";
  static constexpr char MusicUIPanel[] = "music";
  static constexpr char ResetGameUIPanel[] = "resetgame";
  static constexpr char CustomUIPanel[] = "custom";
};

struct KivoGameSettingsData {
  bool sfxEnabled = true;
  bool musicEnabled = true;
  bool crossPromotionEnabled = true;
  bool customEnabled = true;
  bool resetProgressEnabled = true;
};
BOOST_DESCRIBE_STRUCT(KivoGameSettingsData, (),
                      (sfxEnabled, musicEnabled, crossPromotionEnabled, customEnabled, resetProgressEnabled))

/// Keeps the record in the preferences.
struct KivoGameSettingsDataManager {
  /// What is absent or unreadable is on, but for the custom toggle, which takes its default state.
  static KivoGameSettingsData LoadLocalSavedSettings();
  static void SaveGameSettings(const KivoGameSettingsData& settings);
};

}  // namespace Kivo::Base
