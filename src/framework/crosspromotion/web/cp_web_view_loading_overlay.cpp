/*
 * Shows the spinner or a problem notice while a web page loads, and hands the game back when the
 * user leaves. Visibility and `state` are separate: HideLoading clears the screen for the page but
 * leaves `state` open, and only CloseLoadingOverlay ends the session. That is why a close still
 * restores sound and screen after the overlay itself has disappeared.
 */
#include "framework/crosspromotion/web/cp_web_view_loading_overlay.h"

#include "engine/core/time.h"
#include "engine/io/resources.h"
#include "engine/scene/template.h"
#include "framework/base/parentslock/kivo_parents_lock_manager.h"
#include "framework/base/popup/kivo_generic_message_pop_up.h"
#include "framework/base/settings/kivo_game_settings_controller.h"
#include "framework/crosspromotion/cp_loader.h"
#include "framework/crosspromotion/cp_module_settings.h"
#include "framework/crosspromotion/pages/cp_helper.h"

namespace Kivo::CrossPromotion {

using namespace Base;

namespace {

constexpr float kSpinSpeed = 150;  // degrees a second

}  // namespace

// loadingCanvas is not listed, because Awake picks it from `landscape` and `portrait`.
void CPWebViewLoadingOverlay::Describe(Type<CPWebViewLoadingOverlay>& type) {
  type.Field("landscape", &CPWebViewLoadingOverlay::landscape)
      .Field("portrait", &CPWebViewLoadingOverlay::portrait)
      .Field("popUpPanel", &CPWebViewLoadingOverlay::popUpPanel)
      .Field("loadingSprite", &CPWebViewLoadingOverlay::loadingSprite)
      .Field("loadingOverlayBG", &CPWebViewLoadingOverlay::loadingOverlayBG)
      .Field("spinner", &CPWebViewLoadingOverlay::spinner);
  type.Method("HomeButtonLogic", &CPWebViewLoadingOverlay::HomeButtonLogic)
      .Method("ShowOverlayBG", &CPWebViewLoadingOverlay::ShowOverlayBG)
      .Method("ShowConectionProblemPopUp", &CPWebViewLoadingOverlay::ShowConectionProblemPopUp)
      .Method("CloseConectionProblemPopUp", &CPWebViewLoadingOverlay::CloseConectionProblemPopUp);
}

// Creates the overlay when there is none, so code that only wants to let go of it should ask
// IsPresent first.
CPWebViewLoadingOverlay& CPWebViewLoadingOverlay::Instance() {
  if (!instance)
    instance =
        Resources::Require<Template>("CPWebViewLoadingOverlay")->Instantiate().Get<CPWebViewLoadingOverlay>();
  return *instance;
}

void CPWebViewLoadingOverlay::ShowLoading() {
  state = State::Open;
  ShowOverlayBG();
  loadingCanvas->SetActive(true);
  // A notice left from an earlier problem gives way to the spinner.
  ShowProblem(false);
}

void CPWebViewLoadingOverlay::HideLoading() {
  loadingOverlayBG->SetActive(false);
  loadingCanvas->SetActive(false);
  popUpPanel->SetActive(false);
  KivoGenericMessagePopUp::Close();
}

void CPWebViewLoadingOverlay::CloseLoadingOverlay(bool fireCallback) {
  // A refusal because of the gate leaves `state` open, so a later attempt can still succeed.
  if (state != State::Open || KivoParentsLockManager::IsActiveAndVisible()) return;
  // Set before the event, because a listener may close the web view, which calls this method
  // again. That inner call then returns at the first line.
  state = State::Close;
  if (fireCallback) OnCloseLoadingOverlay.Raise();
  KivoGameSettingsController::UnMuteAll(false);
  CPLoader::SetIsModuleOnScreen(false);
  HideLoading();
}

void CPWebViewLoadingOverlay::Awake() {
  Object().KeepAcrossLoads();
  // Chosen once, so a later change of orientation does not swap the canvas.
  loadingCanvas = CPModuleSettings::IsLandscapeModeOn() ? landscape : portrait;
  popUpPanel->SetActive(false);
}

void CPWebViewLoadingOverlay::Update() {
  // While the page covers the game the canvas is inactive, and the overlay leaves the Back key
  // alone.
  if (!IsVisible()) return;
  // A frame of 0.02 seconds turns it by 3 degrees, and a full turn takes 2.4 seconds.
  spinner->RotateLocally(kForward, -kSpinSpeed * Time::Delta());
  if (CPHelper::TakeBackPress()) CloseLoadingOverlay(true);
}

void CPWebViewLoadingOverlay::ShowProblem(bool show) {
  loadingSprite->SetActive(!show);
  popUpPanel->SetActive(show);
}

}  // namespace Kivo::CrossPromotion
