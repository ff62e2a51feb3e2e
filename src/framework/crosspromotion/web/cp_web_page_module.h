#pragma once

#include <string_view>

#include "framework/crosspromotion/pages/cp_module.h"

namespace Kivo::CrossPromotion {

class CPWebView;

/// A page whose button opens a web page: what the news and the promotion have in common.
class CPWebPageModule : public CPModule {
 public:
  void Initialize() override;
  /// A subclass adds its subscriptions to the data manager.
  void RegisterForOnLoadedBackendImagesLoaded() override;
  void UnregisterForOnLoadedBackendImagesLoaded() override;
  void OnOpenModule() override;
  /// Refused while the gate is up.
  void OnCloseModule() override;

  void OnWebViewClose() { OnCloseModule(); }
  void OnCloseLoadingOverlay() { OnCloseModule(); }
  void OnSettingsDataChanged() { CheckIfModuleCanBeShow(); }

 protected:
  /// `enterEvent` is logged at each opening.
  explicit CPWebPageModule(std::string_view enterEvent) : enterEvent(enterEvent) {}

  Ref<CPWebView> webView;

 private:
  void Update() override;

  std::string_view enterEvent;
};

}  // namespace Kivo::CrossPromotion
