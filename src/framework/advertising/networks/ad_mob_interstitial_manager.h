#pragma once

#include <memory>
#include <optional>

#include "framework/advertising/helpers/kivo_ad_invoke_helper.h"
#include "framework/advertising/networks/interstitial_manager.h"
#include "framework/advertising/settings/kivo_ads_runtime_data.h"
#include "platform/ads/ad_mob_sdk.h"

namespace Kivo::Advertisement {

/// Normal interstitials, of which the next is loaded as soon as one closes, and rewarded videos.
class AdMobInterstitialManager : public InterstitialManager {
 public:
  AdMobInterstitialManager() : InterstitialManager(AdSDKType::AdMob) {}

  void Initialize() override;
  void Dispose() override;
  void ShowInterstitial(InterstitialType type) override;
  void RequestInterstitial(InterstitialType type) override;
  bool HasAd(InterstitialType type) const override;

 private:
  AdMobAd* AdOf(InterstitialType type) const;
  void SetUpRewardAd();
  void SetUpNormalInterstitialAd();
  void DestroyInterstitialAd();
  void Listen(AdMobAd& ad, InterstitialType type);

  void HandleAdOpened() { SendAdShowingEvent(); }
  void HandleAdClosed(InterstitialType type);
  void HandleOnAdLoaded(InterstitialType type);
  void HandleOnAdFailedToLoad(InterstitialType type);
  void HandleRewardBasedVideoRewarded() { SendInterstitialHasRewardEvent(); }
  /// False when no request waits for this type: one type's load must not answer for the other.
  bool EndRequest(InterstitialType type);

  AdMobData ids;
  std::unique_ptr<AdMobSdk> sdk;
  std::unique_ptr<AdMobAd> normalInterstitialAd, rewardAd;
  std::optional<InterstitialType> requestedType;
  KivoAdTimer timeOut;
};

}  // namespace Kivo::Advertisement
