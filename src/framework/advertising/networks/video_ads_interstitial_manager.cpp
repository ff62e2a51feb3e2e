/*
 * Answers requests by polling the network and turns the result of a show into reports.
 * RequestInterstitial arms a timer, and each check either reports or arms the next one.
 * ShowInterstitial hands over a callback bound to the type, which later decides on the reward.
 * Initialize must come before any of this and Dispose ends it, because the readiness test goes
 * through `sdk`.
 */
#include "framework/advertising/networks/video_ads_interstitial_manager.h"

#include "framework/advertising/helpers/kivo_ad_logger.h"
#include "framework/advertising/settings/kivo_advertisement_settings.h"

namespace Kivo::Advertisement {

void VideoAdsInterstitialManager::Initialize() {
  const KivoAdsRuntimeData& runtimeData = KivoAdvertisementSettings::RuntimeData();
  const VideoAdsData& ids = runtimeData.VideoAdsConfiguration.GetData();
  const bool testMode = runtimeData.GeneralAdsConfiguration.UseTestAds();
  normalVideoID = ids.InterstitialID;
  rewardedVideoID = ids.RewardInterstitialID;
  KivoAdLogger::LogMessage(
      "VideoAdsInterstitialManager",
      fmt::format("Using Game ID: {} Local Test Mode Enabled: {}", ids.AppID, TrueOrFalse(testMode)));
  sdk = VideoAdsSdk::Initialize(ids.AppID, testMode);
}

void VideoAdsInterstitialManager::Dispose() {
  InterstitialManager::Dispose();
  CancelRequestAdChecking();
  sdk.reset();
}

void VideoAdsInterstitialManager::ShowInterstitial(InterstitialType type) {
  if (ShowInterstitialForEditor(type)) return SendAdShowingEvent();
  if (!HasAd(type)) return SendAdShowingFailedEvent();
  sdk->Show(PlacementOf(type), std::bind_front(&VideoAdsInterstitialManager::HandleAdResult, this, type));
  // Show is given a callback for the result only, so the start is reported here at once.
  SendAdShowingEvent();
}

void VideoAdsInterstitialManager::RequestInterstitial(InterstitialType type) {
  // A new request takes the place of one still being polled, which then gets no report.
  CancelRequestAdChecking();
  if (HasAd(type)) return SendAdRequestCompleteEvent();
  InvokeCheckForRequestedAd(type, 0);
}

const std::string& VideoAdsInterstitialManager::PlacementOf(InterstitialType type) const {
  return type == InterstitialType::Normal ? normalVideoID : rewardedVideoID;
}

void VideoAdsInterstitialManager::InvokeCheckForRequestedAd(InterstitialType type, int checkCount) {
  nextCheck.Arm(kAdRequestCheckInterval, [=, this] { CheckForRequestedAd(type, checkCount); });
}

void VideoAdsInterstitialManager::CheckForRequestedAd(InterstitialType type, int checkCount) {
  if (HasAd(type)) return SendAdRequestCompleteEvent();
  // Counts 0 to 10 make 11 checks, 0.3 seconds apart with the first after one interval, so a
  // request fails after about 3.3 seconds.
  if (checkCount >= kMaxAdRequestChecks) return SendAdRequestFailedEvent();
  InvokeCheckForRequestedAd(type, checkCount + 1);
}

void VideoAdsInterstitialManager::HandleAdResult(InterstitialType type, VideoAdsSdk::Result result) {
  if (result == VideoAdsSdk::Result::Failed) return SendAdShowingFailedEvent();
  // A reward needs a video of that type watched to the result Finished. Other results except
  // Failed report just the end.
  if (result == VideoAdsSdk::Result::Finished && type == InterstitialType::Reward)
    SendInterstitialHasRewardEvent();
  SendAdFinishedEvent();
}

}  // namespace Kivo::Advertisement
