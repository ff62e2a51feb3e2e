#pragma once

#include "framework/advertising/controllers/ads_controller.h"

namespace Kivo::Advertisement {

class BannerManager;

/// Banners, of which the next may be requested while one is shown.
class BannerController : public AdsController {
 public:
  static constexpr char kAdInfoAdType[] = "Banner";

  BannerController() : AdsController("BannerController") {}

  /// Ignored during a request.
  void RequestBanner();
  /// Takes the place of the banner now shown. It gives the record of the last completed request, also
  /// when there was nothing to show.
  std::optional<AdInfo> ShowBanner();
  void HideBanner();

  bool HasBanner() const { return HasBannerToShow() != nullptr; }
  /// The first manager that holds a banner, or null.
  BannerManager* HasBannerToShow() const;

 private:
  std::unique_ptr<SDKManager> CreateInstanceOfSDKManager(AdSDKType network) const override;
  const std::vector<AdSDKType>& GetActiveSDKsToUseList() const override;

  void HandleOnAdShowing() override;
  void HandleOnAdShowingFailed() override;
  void HandleOnAdFinished() override;
  void HandleOnAdRequestComplete() override;
  void HandleOnAdRequestFailed() override;

  BannerManager* Manager(AdSDKType network) const;
  /// `introduction` begins the log line, which ends with the network.
  void AskCurrentSDK(std::string_view introduction);
  void FailCompletely() { FailRequest("Completely Failed To Request A Banner."); }
};

}  // namespace Kivo::Advertisement
