#include "framework/base/settings/kivo_game_settings_controller.h"

#include "framework/base/settings/kivo_game_settings.h"

namespace Kivo::Base {

using enum KivoGameSettingsModuleType;

bool KivoGameSettingsController::GetModuleStatus(KivoGameSettingsModuleType type) {
  return KivoGameSettings::Instance().GetModuleState(type);
}

void KivoGameSettingsController::ChangeModuleState(KivoGameSettingsModuleType type, bool state) {
  KivoGameSettings::Instance().ChangeModuleState(type, state, true);
  RaiseOnSettingsDataChanged(type);
}

void KivoGameSettingsController::ChangeModuleStateWithoutSavingSettings(KivoGameSettingsModuleType type,
                                                                        bool state) {
  KivoGameSettings::Instance().ChangeModuleState(type, state, false);
  RaiseOnSettingsDataChanged(type);
}

void KivoGameSettingsController::MuteAll(bool permanent) {
  KivoGameSettings::Instance().MuteAllSounds(permanent);
  AnnounceBothSounds();
}

void KivoGameSettingsController::UnMuteAll(bool permanent) {
  KivoGameSettings::Instance().UnMuteAllSounds(permanent);
  AnnounceBothSounds();
}

bool KivoGameSettingsController::ShouldShowCrossPromotion() {
  return KivoGameSettings::Instance().SavedSettings().crossPromotionEnabled;
}

void KivoGameSettingsController::ResetGameProgress() {
  OnSettingsGameResetProgress.Raise();
  KivoGameSettings::Instance().ResetGameProgress();
}

void KivoGameSettingsController::ResetToDefaultSettings() { KivoGameSettings::Instance(); }

void KivoGameSettingsController::SetupCustomToggle(std::string customToggleTitle, bool defaultState) {
  customToggleDefaultState = defaultState;
  KivoGameSettings::Instance().customToggleTitle = std::move(customToggleTitle);
  EnableUIPanel(CPSettingsUIPanels::CustomUIPanel);
  ChangeModuleState(CUSTOM, GetModuleStatus(CUSTOM));
}

void KivoGameSettingsController::EnableUIPanel(const std::string& name) {
  KivoGameSettings::AddCPSettingsUIPanel(name);
}

void KivoGameSettingsController::DisableUIPanel(const std::string& name) {
  KivoGameSettings::RemoveCPSettingsUIPanel(name);
}

void KivoGameSettingsController::AnnounceBothSounds() {
  RaiseOnSettingsDataChanged();
  RaiseOnSettingsDataChanged(MUSIC);
  RaiseOnSettingsDataChanged(SFX);
}

}  // namespace Kivo::Base
