/*
 * Polls for the release of the Back key and turns it into quitting or a touch on the in-game UI.
 */
#include "game/shell/bridge/back_button_handler.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "framework/base/kivo_base.h"
#include "game/shell/intro/intro_scene.h"
#include "game/shell/loader/custom_loader.h"
#include "game/shell/steps/scene_step_manager.h"
#include "game/shell/ui/in_game_ui.h"

void BackButtonHandler::Update() {
  if (Input::BackReleased()) OnBackButton();
}

void BackButtonHandler::OnBackButton() {
  // On the title screen with the framework showing, the press falls through to the in-game UI.
  // During loading both conditions fail, and it is dropped.
  if (IsIntroScreen() && EnableQuitButton()) {
    Log::Info("Application Quit");
    Application::Quit();
  } else if (!CustomLoader::IsLoading()) {
    InGameUI::OnAndroidBackButtonTouch();
  }
}

bool BackButtonHandler::IsIntroScreen() {
  return SceneStepManager::GetSceneByType<IntroScene>(SceneType::IntroScene) && !CustomLoader::IsLoading();
}

bool BackButtonHandler::EnableQuitButton() { return !Kivo::Base::KivoBase::IsOnScreen(); }
