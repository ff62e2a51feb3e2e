#pragma once

#include <string>
#include <vector>

#include "framework/base/settings/kivo_game_settings_data.h"

namespace Kivo::Base {

/// The user's settings in memory. Change them through `KivoGameSettingsController`, which tells those
/// who listen.
class KivoGameSettings {
 public:
  /// Loads the stored record on first use.
  static KivoGameSettings& Instance();
  static bool IsPresent() { return present; }

  /// The rows that the settings window shows; see `CPSettingsUIPanels`.
  static inline std::vector<std::string> uiModulePanelList;
  static void AddCPSettingsUIPanel(const std::string& name);
  static void RemoveCPSettingsUIPanel(const std::string& name);

  std::string customToggleTitle = "Custom title not set";

  /// As they are in effect now, a mute included.
  const KivoGameSettingsData& SavedSettings() const { return savedSettings; }

  /// An item without a state is logged as an error and gives false.
  bool GetModuleState(KivoGameSettingsModuleType type) const;
  void ChangeModuleState(KivoGameSettingsModuleType type, bool state, bool permanent);

  /// Unmuting returns to what the user chose last. A temporary mute is never stored.
  void MuteAllSounds(bool permanent);
  void UnMuteAllSounds(bool permanent);

  void SaveSettings() const;
  void ResetGameProgress() const { SaveSettings(); }

 private:
  enum class Mute { Off, Temporary, Permanent };

  KivoGameSettings();

  static inline bool present = false;

  KivoGameSettingsData savedSettings;
  bool orgSFXSettings, orgMusicSettings;  // the user's choices
  Mute mute = Mute::Off;
};

}  // namespace Kivo::Base
