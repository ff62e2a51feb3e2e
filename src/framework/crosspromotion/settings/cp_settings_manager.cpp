/*
 * Links the settings window to the stored settings. ShowSettings opens the window with two
 * callbacks, which pass a changed toggle or a confirmed reset on to KivoGameSettingsController.
 * The object behind them is created by the first call that needs it, while IsPresent can be asked
 * without creating it.
 */
#include "framework/crosspromotion/settings/cp_settings_manager.h"

#include "engine/core/application.h"
#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "framework/base/analytics/kivo_analytics.h"
#include "framework/base/settings/kivo_game_settings_controller.h"
#include "framework/crosspromotion/cp_analytics_consts.h"
#include "framework/crosspromotion/settings/cp_settings_ui_manager.h"

namespace Kivo::CrossPromotion {

using namespace Base;

CPSettingsManager& CPSettingsManager::Instance() {
  if (!instance) instance = &Scene::CreateLasting<CPSettingsManager>("CPSettingsManager");
  return *instance;
}

void CPSettingsManager::ShowSettings() {
  KivoAnalytics::LogEvent(CPAnalyticsConsts::SettingsEnter);
  // The callbacks look the instance up when they run instead of holding a pointer to it. If the
  // window is already open, ShowWindow returns without using them, though the event above has been
  // logged.
  CPSettingsUIManager::ShowWindow(
      [](KivoGameSettingsModuleType type, bool state) { Instance().OnSettingModuleHasChanged(type, state); },
      [] { Instance().OnResetProgressConfirmed(); });
}

bool CPSettingsManager::ShouldShowCrossPromotion() {
  return KivoGameSettingsController::ShouldShowCrossPromotion();
}

bool CPSettingsManager::GetModuleState(KivoGameSettingsModuleType type) const {
  if (type == KivoGameSettingsModuleType::SFX || type == KivoGameSettingsModuleType::MUSIC) {
    return KivoGameSettingsController::GetModuleStatus(type);
  }
  // Outside the editor, a type that has no on/off state gets false without a message.
  if (Application::isEditor)
    Log::Error("{} - Type is not used as boolean: {}", Object().name, EnumName(type));
  return false;
}

void CPSettingsManager::OnSettingModuleHasChanged(KivoGameSettingsModuleType type, bool newState) {
  KivoGameSettingsController::ChangeModuleState(type, newState);
}

void CPSettingsManager::OnResetProgressConfirmed() {
  KivoAnalytics::LogEvent(CPAnalyticsConsts::SettingsResetData);
  KivoGameSettingsController::ResetGameProgress();
}

}  // namespace Kivo::CrossPromotion
