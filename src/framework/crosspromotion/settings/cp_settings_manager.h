#pragma once

#include "engine/scene/component.h"
#include "framework/base/settings/kivo_game_settings_data.h"

namespace Kivo::CrossPromotion {

/// Opens the settings window and carries out what is chosen in it.
class CPSettingsManager : public Component {
 public:
  static CPSettingsManager& Instance();
  static CPSettingsManager& GetInstance() { return Instance(); }
  static bool IsPresent() { return static_cast<bool>(instance); }

  static void ShowSettings();
  static bool GetModuleStatus(Base::KivoGameSettingsModuleType type) {
    return Instance().GetModuleState(type);
  }
  static bool ShouldShowCrossPromotion();

  /// False for all but the sound effects and the music.
  bool GetModuleState(Base::KivoGameSettingsModuleType type) const;
  void OnSettingModuleHasChanged(Base::KivoGameSettingsModuleType type, bool newState);
  void OnResetProgressConfirmed();

 private:
  static inline Ref<CPSettingsManager> instance;
};

}  // namespace Kivo::CrossPromotion
