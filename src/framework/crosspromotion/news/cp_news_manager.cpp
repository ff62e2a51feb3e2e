/*
 * Shows the news button once the backend has answered in this run and the document enables the
 * news module. Two events of CPDataManager lead to FillVisualizersWithCPData, which checks these
 * conditions, fills the button through CPNewsDataManager and brings it in if the game has asked
 * for it. A document from the cache alone has its pictures loaded but is not shown.
 */
#include "framework/crosspromotion/news/cp_news_manager.h"

#include "engine/ui/canvas.h"
#include "framework/base/logging/kivo_logger.h"
#include "framework/base/settings/kivo_game_settings_controller.h"
#include "framework/crosspromotion/cp_manager.h"
#include "framework/crosspromotion/data/cp_data_manager.h"
#include "framework/crosspromotion/news/cp_news_data_manager.h"
#include "framework/crosspromotion/web/cp_web_view.h"

namespace Kivo::CrossPromotion {

using namespace Base;

namespace {

bool IsNewsEnabled() {
  // Null while no document has been parsed, which counts as not enabled.
  const CPData* data = CPDataManager::Data();
  return data && data->Enables(CPModulesBackEndNames::NewsModule);
}

}  // namespace

void CPNewsManager::Describe(Type<CPNewsManager>& type) {
  type.Base<CPModule>()
      .Field("cpWebNewsView", &CPNewsManager::webView)
      .Method("OnClosePopUpMessage", &CPNewsManager::OnClosePopUpMessage);
}

void CPNewsManager::Initialize() {
  CPWebPageModule::Initialize();
  cpNewsDataManager = canvas->Get<CPNewsDataManager>();
}

void CPNewsManager::FillVisualizersWithCPData() {
  if (!cpNewsDataManager) return;  // it is told again once it is initialised
  if (!CPDataManager::IsDataFromBackend() || !IsNewsEnabled()) {
    return KivoLogger::LogWarning("CPNewsManager", "There is no News Page data comming from backend!... :(");
  }
  webView->Initialize();
  cpNewsDataManager->FillUIWithCPData();
  // Unless both hold, the button is filled but not moved in.
  if (KivoGameSettingsController::ShouldShowCrossPromotion() && CPManager::IsRequestedToBeAnimateIn)
    AnimateButton(AnimationType::IN);
}

void CPNewsManager::RegisterForOnLoadedBackendImagesLoaded() {
  CPWebPageModule::RegisterForOnLoadedBackendImagesLoaded();
  CPDataManager& data = CPDataManager::Instance();
  data.OnNewsBackendImagesLoaded.Subscribe(this, &CPNewsManager::FillVisualizersWithCPData);
  // When the backend repeats the cached document, no pictures are loaded again and the images
  // event is not raised for it; this event then shows the button.
  data.OnBackendDataReceivedNotification.Subscribe(this, &CPNewsManager::FillVisualizersWithCPData);
}

void CPNewsManager::CheckIfModuleCanBeShow() {
  if (IsNewsEnabled() && KivoGameSettingsController::ShouldShowCrossPromotion())
    canBeShow = CPDataManager::IsDataFromBackend();
}

void CPNewsManager::OnClosePopUpMessage() { KivoAnalytics::LogEvent(CPAnalyticsConsts::NewsPopupClosed); }

}  // namespace Kivo::CrossPromotion
