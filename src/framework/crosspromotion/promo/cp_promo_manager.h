#pragma once

#include "framework/crosspromotion/cp_analytics_consts.h"
#include "framework/crosspromotion/web/cp_web_page_module.h"

namespace Kivo::CrossPromotion {

class CPPromoDataManager;

/// The catalogue of the maker's other apps. Its button is also offered from stored data.
class CPPromoManager : public CPWebPageModule {
 public:
  static void Describe(Type<CPPromoManager>& type);

  CPPromoManager() : CPWebPageModule(CPAnalyticsConsts::PromoEnter) {}

  void Initialize() override;
  /// A button that is in view shrinks, is refilled and grows again.
  void FillVisualizersWithCPData() override;
  CPModuleType ModuleType() const override { return CPModuleType::CPPromo; }
  void RegisterForOnLoadedBackendImagesLoaded() override;
  void CheckIfModuleCanBeShow() override;

  void DataManagerFillUIAndAnimateIn();

 private:
  Ref<CPPromoDataManager> cpPromoDataManager;
};

}  // namespace Kivo::CrossPromotion
