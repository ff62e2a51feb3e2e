/*
 * Connects the framework's events to the game. Awake subscribes and Start launches the modules;
 * the launch event then sets up ads, test mode and volumes. The first arrival at the title screen
 * loads the custom texts, adds the toggle and launches again, while later arrivals run the launch
 * handler directly. Most callbacks can therefore run more than once and have to allow for it.
 */
#include "game/shell/bridge/kivo_framework_handler.h"

#include "framework/base/kivo_base.h"
#include "framework/base/language/kivo_base_language_manager.h"
#include "framework/base/settings/kivo_game_settings_controller.h"
#include "framework/base/testmode/kivo_base_test_mode.h"
#include "framework/crosspromotion/cp_controller.h"
#include "framework/starter/kivo_starter.h"
#include "game/shell/ads/ads_controller.h"
#include "game/shell/bridge/intro_scene_messenger.h"
#include "game/shell/save/icecream_save_data_manager.h"
#include "toolkit/interaction/audio/audio_volume_control.h"

using namespace Kivo::Base;

namespace {

constexpr const char* kCustomTextID = "CustomText";

void ReleaseStarter() {
  using Kivo::Starter2::KivoStarter;
  // Both Start and the launch handler come here, so the starter may already be gone.
  if (KivoStarter::IsPresent()) KivoStarter::Instance()->Release();
}

}  // namespace

void KivoFrameworkHandler::Describe(Type<KivoFrameworkHandler>& type) {
  type.State("isInitialized", &KivoFrameworkHandler::isInitialized)
      .State("testModeActive", &KivoFrameworkHandler::testModeActive);
}

// Subscribes here rather than in Start, because Start launches the modules and their event must
// find its listener.
void KivoFrameworkHandler::Awake() {
  KivoBase::Instance().OnUtilitiesAndModulesLaunched.Subscribe(
      this, &KivoFrameworkHandler::OnUtilitiesAndModulesLaunchedHandler);
  KivoGameSettingsController::OnSettingsDataChangedWithType.Subscribe(this,
                                                                      OnSettingsDataChangedWithTypeHandler);
  KivoGameSettingsController::EnableUIPanel(CPSettingsUIPanels::ResetGameUIPanel);
  KivoGameSettingsController::OnSettingsGameResetProgress.Subscribe(this,
                                                                    IcecreamSaveDataManager::ResetGameData);
  IntroSceneMessenger::OnStartingGame.Subscribe(this, StartingGame);
  // The settings event reports changes only, so the switches as they stand are applied by hand.
  ApplyAudioSwitches();
  IntroSceneMessenger::OnReachedIntroScene.Subscribe(this, &KivoFrameworkHandler::ReachedIntroScene);
}

void KivoFrameworkHandler::Start() {
  KivoBase::Instance().LaunchUtilitiesAndModules();
  ReleaseStarter();
  IntroSceneMessenger::FrameworksAreLoaded();
}

void KivoFrameworkHandler::ReachedIntroScene() {
  // On a later visit the texts and the toggle are already there, so the handler runs without
  // another launch.
  if (isInitialized) return OnUtilitiesAndModulesLaunchedHandler();
  LoadCustomTranslations();
  isInitialized = true;
}

void KivoFrameworkHandler::LoadCustomTranslations() {
  KivoBaseLanguageManager::Instance().LoadModuleLanguage(kCustomTextID, LoadedTranslations, this);
}

void KivoFrameworkHandler::OnUtilitiesAndModulesLaunchedHandler() {
  AdsController::Initialize();
  KivoBaseTestMode& testMode = KivoBaseTestMode::Instance();
  // This handler runs on launches and on later visits to the title screen. Without the check each
  // run would add a subscription.
  if (!testMode.OnTestModeToggled.IsSubscribed(this, &KivoFrameworkHandler::StartTestMode)) {
    testMode.OnTestModeToggled.Subscribe(this, &KivoFrameworkHandler::StartTestMode);
  }
  ApplyAudioSwitches();
  // Takes over a test mode that was switched on before the subscription existed.
  testModeActive = testMode.IsEnabled();
  ReleaseStarter();
  // Start raises this too, so listeners must cope with hearing it repeatedly.
  IntroSceneMessenger::FrameworksAreLoaded();
}

void KivoFrameworkHandler::StartingGame() { Kivo::CrossPromotion::CPController::AnimateCrossPromotionOut(); }

void KivoFrameworkHandler::LoadedTranslations() {
  // The toggle's label comes from the custom texts, so it has to wait until they are loaded.
  SetupCustomToggle();
  KivoBase::Instance().LaunchUtilitiesAndModules();
}

void KivoFrameworkHandler::SetupCustomToggle() {
  KivoGameSettingsController::SetupCustomToggle(GetCustomToggleTranslation(), true);
}

std::string KivoFrameworkHandler::GetCustomToggleTranslation() {
  return KivoBaseLanguageManager::Instance().GetModuleLocalizedText(kCustomTextID, "Vegetarian");
}

void KivoFrameworkHandler::ApplyAudioSwitches() {
  OnSettingsDataChangedWithTypeHandler(KivoGameSettingsModuleType::SFX);
  OnSettingsDataChangedWithTypeHandler(KivoGameSettingsModuleType::MUSIC);
}

// Changes only the volume that belongs to the type: SFX switched off sets the sound volume to 0
// and leaves the music alone. Other types change nothing.
void KivoFrameworkHandler::OnSettingsDataChangedWithTypeHandler(KivoGameSettingsModuleType type) {
  const float volume = KivoGameSettingsController::GetModuleStatus(type) ? 1 : 0;
  if (type == KivoGameSettingsModuleType::SFX) AudioVolumeControl::SetSoundVolume(volume);
  if (type == KivoGameSettingsModuleType::MUSIC) AudioVolumeControl::SetMusicVolume(volume);
}
