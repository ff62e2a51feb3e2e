/*
 * Keeps the promotion button in step with the data. Image events lead to
 * FillVisualizersWithCPData, which fills the button in place or, for backend data while buttons
 * are wanted in view, has it refilled out of sight and grown again. The subscription is made in
 * Awake, before Initialize, so an event can arrive while the data manager is still unset.
 */
#include "framework/crosspromotion/promo/cp_promo_manager.h"

#include "engine/ui/canvas.h"
#include "framework/base/settings/kivo_game_settings_controller.h"
#include "framework/crosspromotion/cp_controller.h"
#include "framework/crosspromotion/cp_manager.h"
#include "framework/crosspromotion/data/cp_data_manager.h"
#include "framework/crosspromotion/promo/cp_promo_data_manager.h"
#include "framework/crosspromotion/web/cp_web_view.h"

namespace Kivo::CrossPromotion {

void CPPromoManager::Describe(Type<CPPromoManager>& type) {
  type.Base<CPModule>().Field("cpPromoWebView", &CPPromoManager::webView);
}

void CPPromoManager::Initialize() {
  CPWebPageModule::Initialize();
  cpPromoDataManager = canvas->Get<CPPromoDataManager>();
}

void CPPromoManager::FillVisualizersWithCPData() {
  if (!cpPromoDataManager) return;  // it is told again once it is initialised
  webView->Initialize();
  if (!CPDataManager::IsDataFromBackend() || !CPManager::IsRequestedToBeAnimateIn || !cpTweener) {
    cpPromoDataManager->FillUIWithCPData();
  } else if (cpTweener->State() == AnimationType::IN) {
    // The refill waits until the button has shrunk, so the pictures do not change in plain view.
    // The IN requested by the callback is queued by the tweener, which still counts OUT as
    // running, and starts right after it.
    AnimateButton(AnimationType::OUT, [this] { DataManagerFillUIAndAnimateIn(); });
  } else {
    DataManagerFillUIAndAnimateIn();
  }
}

void CPPromoManager::RegisterForOnLoadedBackendImagesLoaded() {
  CPWebPageModule::RegisterForOnLoadedBackendImagesLoaded();
  CPDataManager::Instance().OnPromoBackendImagesLoaded.Subscribe(this,
                                                                 &CPPromoManager::FillVisualizersWithCPData);
}

void CPPromoManager::CheckIfModuleCanBeShow() {
  canBeShow = Base::KivoGameSettingsController::ShouldShowCrossPromotion() &&
              CPController::CheckIfModuleCanBeAnimated(*this);
}

void CPPromoManager::DataManagerFillUIAndAnimateIn() {
  // Asked at the moment of refilling, since the answer may change while the button shrinks; on a
  // no, the old contents stay.
  if (!CPController::CheckIfModuleCanBeAnimated(*this)) return;
  cpPromoDataManager->FillUIWithCPData();
  // The game may have begun while the button shrank.
  if (CPManager::IsRequestedToBeAnimateIn) AnimateButton(AnimationType::IN);
}

}  // namespace Kivo::CrossPromotion
