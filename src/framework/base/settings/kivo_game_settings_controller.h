#pragma once

#include <string>

#include "engine/core/event.h"
#include "framework/base/settings/kivo_game_settings_data.h"

namespace Kivo::Base {

/// Reads and changes the user's settings, and tells of every change.
class KivoGameSettingsController {
 public:
  static inline Event<KivoGameSettingsModuleType> OnSettingsDataChangedWithType;
  /// Raised by muting and unmuting only, ahead of the typed event for music and then for sound effects.
  static inline Event<> OnSettingsDataChanged;
  /// The user has confirmed that the game's progress is to be reset.
  static inline Event<> OnSettingsGameResetProgress;

  static bool GetModuleStatus(KivoGameSettingsModuleType type);
  static void ChangeModuleState(KivoGameSettingsModuleType type, bool state);
  static void ChangeModuleStateWithoutSavingSettings(KivoGameSettingsModuleType type, bool state);

  static void MuteAll(bool permanent);
  static void UnMuteAll(bool permanent);

  static bool ShouldShowCrossPromotion();
  static void ResetGameProgress();
  /// Loads the settings if nobody has yet. It keeps the user's choices.
  static void ResetToDefaultSettings();

  /// Adds the game's own toggle to the settings window. `defaultState` counts only when nothing is stored
  /// and nobody has asked for a setting before.
  static void SetupCustomToggle(std::string customToggleTitle, bool defaultState);
  static bool CustomToggleDefaultState() { return customToggleDefaultState; }

  static void EnableUIPanel(const std::string& name);
  static void DisableUIPanel(const std::string& name);

  static void RaiseOnSettingsDataChanged() { OnSettingsDataChanged.Raise(); }
  static void RaiseOnSettingsDataChanged(KivoGameSettingsModuleType type) {
    OnSettingsDataChangedWithType.Raise(type);
  }

 private:
  static void AnnounceBothSounds();

  static inline bool customToggleDefaultState = false;
};

}  // namespace Kivo::Base
