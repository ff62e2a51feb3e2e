/*
 * Serves normal interstitials and rewarded videos through one ad object each. A request is kept in
 * `requestedType` until a load, a failure or the time-out ends it through EndRequest, which lets
 * only the first of them report. The rewarded object is made once in Initialize and loaded again
 * for later requests, while the normal one is replaced before each load. Initialize has to come
 * first, because requests use the objects and IDs it sets up.
 */
#include "framework/advertising/networks/ad_mob_interstitial_manager.h"

#include "framework/advertising/helpers/kivo_ad_logger.h"
#include "framework/advertising/settings/kivo_advertisement_settings.h"

namespace Kivo::Advertisement {

void AdMobInterstitialManager::Initialize() {
  ids = KivoAdvertisementSettings::RuntimeData().AdMobConfiguration.GetData();
  sdk = AdMobSdk::Initialize(ids.AppID);
  SetUpRewardAd();
}

void AdMobInterstitialManager::Dispose() {
  InterstitialManager::Dispose();
  timeOut.Cancel();
  DestroyInterstitialAd();
  rewardAd.reset();
}

void AdMobInterstitialManager::ShowInterstitial(InterstitialType type) {
  // In an editor the placeholder is shown whether or not an ad has loaded.
  if (ShowInterstitialForEditor(type)) return SendAdShowingEvent();
  if (!HasAd(type)) return SendAdShowingFailedEvent();
  AdOf(type)->Show();
}

void AdMobInterstitialManager::RequestInterstitial(InterstitialType type) {
  // Set before the check below, because HandleOnAdLoaded reports only for the type stored here.
  requestedType = type;
  if (HasAd(type)) return HandleOnAdLoaded(type);
  if (type == InterstitialType::Normal) {
    DestroyInterstitialAd();
    SetUpNormalInterstitialAd();
  }
  AdOf(type)->Load();
  // The time-out ends in the same handler as a network failure, and whichever comes second finds
  // the request gone.
  timeOut.Arm(kLoadTimeout, [this, type] { HandleOnAdFailedToLoad(type); });
}

bool AdMobInterstitialManager::HasAd(InterstitialType type) const {
  return AdOf(type) && AdOf(type)->IsLoaded();
}

// Null for the normal type until its first request, which is why HasAd tests the pointer before it
// asks for the state.
AdMobAd* AdMobInterstitialManager::AdOf(InterstitialType type) const {
  return (type == InterstitialType::Reward ? rewardAd : normalInterstitialAd).get();
}

void AdMobInterstitialManager::SetUpRewardAd() {
  rewardAd = sdk->CreateRewardedVideo(ids.RewardInterstitialID);
  rewardAd->OnRewarded.Subscribe(this, &AdMobInterstitialManager::HandleRewardBasedVideoRewarded);
  Listen(*rewardAd, InterstitialType::Reward);
}

void AdMobInterstitialManager::SetUpNormalInterstitialAd() {
  normalInterstitialAd = sdk->CreateInterstitial(ids.InterstitialID);
  Listen(*normalInterstitialAd, InterstitialType::Normal);
}

void AdMobInterstitialManager::DestroyInterstitialAd() {
  if (!normalInterstitialAd) return;
  KivoAdLogger::LogMessage("AdMobInterstitialManager", "Destroying Last Interstitial");
  normalInterstitialAd.reset();
}

void AdMobInterstitialManager::Listen(AdMobAd& ad, InterstitialType type) {
  ad.OnOpening.Subscribe(this, &AdMobInterstitialManager::HandleAdOpened);
  ad.OnClosed.Subscribe(this, [this, type] { HandleAdClosed(type); });
  ad.OnLoaded.Subscribe(this, [this, type] { HandleOnAdLoaded(type); });
  ad.OnFailedToLoad.Subscribe(this, [this, type] { HandleOnAdFailedToLoad(type); });
}

void AdMobInterstitialManager::HandleAdClosed(InterstitialType type) {
  // The preload takes the ordinary request path, so its outcome is reported as well.
  if (type == InterstitialType::Normal) RequestInterstitial(type);
  SendAdFinishedEvent();
}

void AdMobInterstitialManager::HandleOnAdLoaded(InterstitialType type) {
  if (EndRequest(type)) SendAdRequestCompleteEvent();
}

void AdMobInterstitialManager::HandleOnAdFailedToLoad(InterstitialType type) {
  if (EndRequest(type)) SendAdRequestFailedEvent();
}

// With Reward awaited, a Normal load gives false and leaves the request and its time-out running.
bool AdMobInterstitialManager::EndRequest(InterstitialType type) {
  if (requestedType != type) return false;
  requestedType.reset();
  timeOut.Cancel();
  return true;
}

}  // namespace Kivo::Advertisement
