#include "framework/base/settings/kivo_game_settings_data.h"

#include "engine/io/preferences.h"
#include "framework/base/data/known_fields.h"
#include "framework/base/settings/kivo_game_settings_controller.h"

namespace Kivo::Base {

namespace {

constexpr std::string_view kSettingsKey = "settings";

}  // namespace

KivoGameSettingsData KivoGameSettingsDataManager::LoadLocalSavedSettings() {
  const KivoGameSettingsData defaults{.customEnabled =
                                          KivoGameSettingsController::CustomToggleDefaultState()};
  try {
    return ParseKnownFields(Preferences::GetString(kSettingsKey, "{}"), defaults);
  } catch (const ContentError&) {
    return defaults;
  }
}

void KivoGameSettingsDataManager::SaveGameSettings(const KivoGameSettingsData& settings) {
  Preferences::SetString(kSettingsKey, WriteData(settings));
  Preferences::Save();
}

}  // namespace Kivo::Base
