#pragma once

#include "framework/advertising/networks/sdk_manager.h"

namespace Kivo::Advertisement {

class BannerEditorAd;

class BannerManager : public SDKManager {
 public:
  static constexpr char kEditorBannerAdObjectName[] = "KivoAdvertisement_EditorBannerAd";

  using SDKManager::SDKManager;

  virtual bool HasBanner() const = 0;
  virtual void RequestBanner() = 0;
  virtual void ShowBanner() = 0;
  /// Reports `OnAdFinished` if there was a banner to remove.
  virtual void HideBanner() = 0;

 protected:
  /// In an editor these put up and remove a placeholder, and say whether they did.
  bool ShowBannerForEditor();
  bool HideEditorBanner();

 private:
  Ref<BannerEditorAd> bannerEditorAd;
};

}  // namespace Kivo::Advertisement
