/*
 * Ties a cross-promotion page to its web view and to the loading overlay. Opening the page starts
 * the web view, and a close reported by either the web view or the overlay ends in OnCloseModule.
 * Changed settings make the page check again whether it can be shown.
 */
#include "framework/crosspromotion/web/cp_web_page_module.h"

#include "framework/base/settings/kivo_game_settings_controller.h"
#include "framework/crosspromotion/data/cp_data_manager.h"
#include "framework/crosspromotion/pages/cp_helper.h"
#include "framework/crosspromotion/web/cp_web_view.h"
#include "framework/crosspromotion/web/cp_web_view_loading_overlay.h"

namespace Kivo::CrossPromotion {

using namespace Base;

void CPWebPageModule::Initialize() {
  KivoGameSettingsController::OnSettingsDataChangedWithType.Subscribe(
      this, &CPWebPageModule::OnSettingsDataChanged);
  CheckIfModuleCanBeShow();
  RegisterCameraToCanvas();
  webView->OnWebViewClose.Subscribe(this, &CPWebPageModule::OnWebViewClose);
}

void CPWebPageModule::RegisterForOnLoadedBackendImagesLoaded() {
  // Dropping the old subscriptions first keeps a repeated call from leaving the overlay's handler
  // in place twice.
  UnregisterForOnLoadedBackendImagesLoaded();
  CPWebViewLoadingOverlay::Instance().OnCloseLoadingOverlay.Subscribe(
      this, &CPWebPageModule::OnCloseLoadingOverlay);
}

void CPWebPageModule::UnregisterForOnLoadedBackendImagesLoaded() {
  if (webView) webView->OnWebViewClose.UnsubscribeAll(this);
  // Instance() would create the overlay just to unsubscribe from it, hence the question first.
  if (CPWebViewLoadingOverlay::IsPresent())
    CPWebViewLoadingOverlay::Instance().OnCloseLoadingOverlay.UnsubscribeAll(this);
  // Whatever is added below this return is skipped when there is no data manager.
  if (!CPDataManager::IsPresent()) return;
  CPDataManager& data = CPDataManager::Instance();
  data.OnNewsBackendImagesLoaded.UnsubscribeAll(this);
  data.OnPromoBackendImagesLoaded.UnsubscribeAll(this);
  data.OnBackendDataReceivedNotification.UnsubscribeAll(this);
}

void CPWebPageModule::OnOpenModule() {
  if (!MayOpen()) return;
  CPModule::OnOpenModule();
  SetCameraDepth(kOpenDepth);
  webView->OnButtonClicked();
  KivoAnalytics::LogEvent(enterEvent);
}

void CPWebPageModule::OnCloseModule() {
  if (!IsOpen() || KivoParentsLockManager::IsActiveAndVisible()) return SetCameraDepth(kClosedDepth);
  // The web view or the overlay may have begun this close itself. The request then comes a second
  // time and finds the overlay closed and no page left to destroy.
  webView->OnWebViewCloseRequested();
  CPModule::OnCloseModule();
}

void CPWebPageModule::Update() {
  // A web page in view has the key itself, to go back in its history first.
  if (IsOpen() && !webView->WebViewRunning() && CPHelper::TakeBackPress()) OnCloseModule();
}

}  // namespace Kivo::CrossPromotion
