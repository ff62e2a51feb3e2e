/*
 * Declares the interstitial adapter for a network that is asked whether a placement is ready. Its
 * state is two placement IDs, the network handle and a single timer that carries the polling from
 * one check to the next.
 */
#pragma once

#include <memory>
#include <string>

#include "framework/advertising/helpers/kivo_ad_invoke_helper.h"
#include "framework/advertising/networks/interstitial_manager.h"
#include "platform/ads/video_ads_sdk.h"

namespace Kivo::Advertisement {

/// The network has no load call, so a request polls the placement for a while.
class VideoAdsInterstitialManager : public InterstitialManager {
 public:
  static constexpr int kMaxAdRequestChecks = 10;          // after the first
  static constexpr float kAdRequestCheckInterval = 0.3F;  // seconds

  VideoAdsInterstitialManager() : InterstitialManager(AdSDKType::VideoAds) {}

  void Initialize() override;
  void Dispose() override;
  void ShowInterstitial(InterstitialType type) override;
  void RequestInterstitial(InterstitialType type) override;
  // Uses `sdk` unchecked, so it may be called only between Initialize and Dispose.
  bool HasAd(InterstitialType type) const override { return sdk->IsReady(PlacementOf(type)); }

 private:
  const std::string& PlacementOf(InterstitialType type) const;
  void InvokeCheckForRequestedAd(InterstitialType type, int checkCount);
  void CheckForRequestedAd(InterstitialType type, int checkCount);
  void CancelRequestAdChecking() { nextCheck.Cancel(); }
  void HandleAdResult(InterstitialType type, VideoAdsSdk::Result result);

  // Both IDs hold these values only until Initialize overwrites them with the configured ones.
  std::string rewardedVideoID = "rewardedVideo";
  std::string normalVideoID = "video";
  std::unique_ptr<VideoAdsSdk> sdk;
  // Holds the one pending check. Cancelling it stops the polling, since each check arms the next.
  KivoAdTimer nextCheck;
};

}  // namespace Kivo::Advertisement
