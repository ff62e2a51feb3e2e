#pragma once

#include <string>

#include "engine/scene/component.h"
#include "framework/base/settings/kivo_game_settings_data.h"

/// The game's bridge to the framework, for the whole run: it launches the modules, gives the settings their
/// custom toggle and their reset, and makes the game's volumes follow the user's switches.
class KivoFrameworkHandler : public Component {
 public:
  static void Describe(Type<KivoFrameworkHandler>& type);

 private:
  void Awake() override;
  void Start() override;

  void ReachedIntroScene();
  void LoadCustomTranslations();
  void OnUtilitiesAndModulesLaunchedHandler();
  void StartTestMode(bool isActive) { testModeActive = isActive; }

  static void StartingGame();
  static void LoadedTranslations();
  static void SetupCustomToggle();
  static std::string GetCustomToggleTranslation();
  static void ApplyAudioSwitches();
  static void OnSettingsDataChangedWithTypeHandler(Kivo::Base::KivoGameSettingsModuleType type);

  bool isInitialized = false;  // the title screen has been reached before
  bool testModeActive = false;
};
