#pragma once

#include <list>
#include <memory>
#include <vector>

#include "framework/advertising/helpers/kivo_ad_invoke_helper.h"
#include "framework/advertising/networks/banner_manager.h"
#include "platform/ads/super_awesome_sdk.h"

namespace Kivo::Advertisement {

/// Keeps a pool of banners, so that the next can load while one is shown, and tries the placements in turn.
class SuperAwesomeBannerManager : public BannerManager {
 public:
  /// The seconds that each placement is given. An empty answer waits them out too.
  static constexpr float kBannerRequestTimeout = 3;

  SuperAwesomeBannerManager() : BannerManager(AdSDKType::SuperAwesome) {}

  void Initialize() override;
  void Dispose() override;
  bool HasBanner() const override;
  void RequestBanner() override;
  void ShowBanner() override;
  void HideBanner() override;

 private:
  struct SABannerController {
    bool IsFree() const { return !hasAd && !isPlaying; }
    bool IsReady() const { return hasAd && !isPlaying; }

    std::unique_ptr<SuperAwesomeBanner> banner;
    bool hasAd = false;
    /// From the call to play, so that a banner which is about to appear can be hidden.
    bool isPlaying = false;
  };

  void SetAdvertisementIDs();
  SABannerController& GetAvailableBanner();
  SABannerController& CreateBannerInstance();
  static void ResetBannerController(SABannerController& pooled) { pooled.hasAd = pooled.isPlaying = false; }
  void RequestSpecificBannerFromPriorityList(SABannerController& pooled, std::size_t index);

  void SetCallbackForBanner(SuperAwesomeEvent event, SABannerController& pooled);
  void HandleAdLoaded(SABannerController& pooled);
  void HandleAdFailedToLoad(SABannerController& pooled);

  std::vector<int> bannerIDPriorityList;
  SuperAwesomeBanner::Options options;
  std::list<SABannerController> activeBanners;
  SABannerController* requestedBanner = nullptr;  // while a request runs
  std::size_t currentAdIDRequestIndex = 0;
  KivoAdTimer timeOut;
};

}  // namespace Kivo::Advertisement
