#include "framework/base/settings/kivo_game_settings.h"

#include <algorithm>

#include "engine/core/enum_names.h"
#include "framework/base/logging/kivo_logger.h"

namespace Kivo::Base {

using enum KivoGameSettingsModuleType;

KivoGameSettings& KivoGameSettings::Instance() {
  static KivoGameSettings instance;
  return instance;
}

KivoGameSettings::KivoGameSettings()
    : savedSettings(KivoGameSettingsDataManager::LoadLocalSavedSettings()),
      orgSFXSettings(savedSettings.sfxEnabled),
      orgMusicSettings(savedSettings.musicEnabled) {
  present = true;
}

void KivoGameSettings::AddCPSettingsUIPanel(const std::string& name) {
  if (std::ranges::count(uiModulePanelList, name) == 0) uiModulePanelList.push_back(name);
}

void KivoGameSettings::RemoveCPSettingsUIPanel(const std::string& name) {
  std::erase(uiModulePanelList, name);
}

bool KivoGameSettings::GetModuleState(KivoGameSettingsModuleType type) const {
  if (type == SFX) return savedSettings.sfxEnabled;
  if (type == MUSIC) return savedSettings.musicEnabled;
  if (type == CUSTOM) return savedSettings.customEnabled;
  KivoLogger::LogError(
      "KivoGameSettings",
      fmt::format("Kivo.Base.GameSettings.Core.KivoGameSettings - Type is not used as boolean: {}",
                  EnumName(type)));
  return false;
}

void KivoGameSettings::ChangeModuleState(KivoGameSettingsModuleType type, bool state, bool permanent) {
  if (type == SFX) savedSettings.sfxEnabled = state;
  if (type == MUSIC) savedSettings.musicEnabled = state;
  if (type == CUSTOM) savedSettings.customEnabled = state;
  if (!permanent) return;

  // A sound that is only muted was not switched off by the user.
  if (mute == Mute::Off || type == SFX) orgSFXSettings = savedSettings.sfxEnabled;
  if (mute == Mute::Off || type == MUSIC) orgMusicSettings = savedSettings.musicEnabled;
  SaveSettings();
}

void KivoGameSettings::MuteAllSounds(bool permanent) {
  savedSettings.sfxEnabled = savedSettings.musicEnabled = false;
  mute = std::max(mute, permanent ? Mute::Permanent : Mute::Temporary);
  if (permanent) SaveSettings();
}

void KivoGameSettings::UnMuteAllSounds(bool permanent) {
  savedSettings.sfxEnabled = orgSFXSettings;
  savedSettings.musicEnabled = orgMusicSettings;
  mute = Mute::Off;
  if (permanent) SaveSettings();
}

void KivoGameSettings::SaveSettings() const {
  KivoGameSettingsData stored = savedSettings;
  if (mute == Mute::Temporary) {
    stored.sfxEnabled = orgSFXSettings;
    stored.musicEnabled = orgMusicSettings;
  }
  KivoGameSettingsDataManager::SaveGameSettings(stored);
}

}  // namespace Kivo::Base
