#pragma once

#include "framework/crosspromotion/cp_analytics_consts.h"
#include "framework/crosspromotion/web/cp_web_page_module.h"

namespace Kivo::CrossPromotion {

class CPNewsDataManager;

/// The news page. It is offered only when the backend has answered in this run: stored news is stale.
class CPNewsManager : public CPWebPageModule {
 public:
  static void Describe(Type<CPNewsManager>& type);

  CPNewsManager() : CPWebPageModule(CPAnalyticsConsts::NewsEnter) {}

  void Initialize() override;
  void FillVisualizersWithCPData() override;
  CPModuleType ModuleType() const override { return CPModuleType::CPNews; }
  void RegisterForOnLoadedBackendImagesLoaded() override;
  void CheckIfModuleCanBeShow() override;

  void OnClosePopUpMessage();

 private:
  Ref<CPNewsDataManager> cpNewsDataManager;
};

}  // namespace Kivo::CrossPromotion
