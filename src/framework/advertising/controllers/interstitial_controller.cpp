/*
 * Takes one full-screen ad at a time through request, readiness and playback, with
 * currentAdsControllerState deciding which calls are let through. A request completes at once if a
 * manager already holds an ad of the type; otherwise the networks are asked in turn, each failure
 * leading to the next. Completion turns the requested type into the ready type, which
 * ShowInterstitialAd hands to the manager that has the ad. Whether playback fails or finishes,
 * OnPostPlaybackAction forgets the ad before the game is told.
 */
#include "framework/advertising/controllers/interstitial_controller.h"

#include "framework/advertising/networks/ad_mob_interstitial_manager.h"
#include "framework/advertising/networks/super_awesome_interstitial_manager.h"
#include "framework/advertising/networks/video_ads_interstitial_manager.h"
#include "framework/advertising/settings/kivo_advertisement_settings.h"

namespace Kivo::Advertisement {

void InterstitialController::RequestAd(InterstitialType type) {
  if (!adsEnabled) return PrintAdsDisabledMessage();
  // The type asked for is not stored here. A Reward request while a Normal ad waits is reported
  // complete, yet HasRewardAd stays false.
  if (currentAdsControllerState == AdsControllerState::HasAd) {
    LogWithAdInfo("Already Has Ad Waiting To Be Played From");
    return SendAdRequestCompleteEvent();
  }
  if (currentAdsControllerState != AdsControllerState::None) return;

  currentAdsControllerState = AdsControllerState::RequestingAd;
  // Stored because the request may outlast this call: later networks are asked for the same type,
  // and completion copies it.
  currentInterstitialTypeBeingRequested = type;
  if (const InterstitialManager* holder = HasAdToPlay(type)) {
    currentAdSdkRequestingAd = holder->adSDKType;
    return HandleOnAdRequestComplete();
  }
  if (sdksToUse.empty()) return FailRequest("No SDKs To Request Interstitials From.");
  if (!TurnToFirstSDK()) return FailCompletely();
  AskCurrentSDK(fmt::format("Will Try To Request Ad Of Type {} From ", EnumName(type)));
}

std::optional<AdInfo> InterstitialController::ShowInterstitialAd() {
  if (!adsEnabled) {
    PrintAdsDisabledMessage();
  } else if (currentAdsControllerState != AdsControllerState::HasAd) {
    LogMessage("No Interstitials To Play.");
    SendAdShowingFailedEvent();
  } else if (InterstitialManager* manager = Manager(currentSDKWithAdReadyToPlay); !manager) {
    HandleOnAdShowingFailed();
  } else if (currentSDKShowingAd == AdSDKType::None) {
    // Set before the manager is called, so that it already holds if the manager reports back
    // within the call. While it is set, another call starts nothing and just returns the record.
    currentSDKShowingAd = currentSDKWithAdReadyToPlay;
    manager->ShowInterstitial(currentInterstitialTypeReadyToShow);
  }
  // Read last, because a failure within this call resets the record through OnPostPlaybackAction.
  return currentAdInfo;
}

InterstitialManager* InterstitialController::HasAdToPlay(InterstitialType type) const {
  for (const auto& entry : sdkManagers) {
    auto* manager = static_cast<InterstitialManager*>(entry.get());
    if (manager->HasAd(type)) return manager;
  }
  return nullptr;
}

// Leaves currentInterstitialTypeReadyToShow as it was; HasReady disregards the type once no
// network is ready.
void InterstitialController::OnPostPlaybackAction() {
  currentSDKWithAdReadyToPlay = AdSDKType::None;
  currentAdInfo.reset();
  EndShowing();
}

std::unique_ptr<SDKManager> InterstitialController::CreateInstanceOfSDKManager(AdSDKType network) const {
  if (network == AdSDKType::VideoAds) return std::make_unique<VideoAdsInterstitialManager>();
  if (network == AdSDKType::AdMob) return std::make_unique<AdMobInterstitialManager>();
  if (network == AdSDKType::SuperAwesome) return std::make_unique<SuperAwesomeInterstitialManager>();
  // Null marks a network that has no interstitials here.
  return nullptr;
}

const std::vector<AdSDKType>& InterstitialController::GetActiveSDKsToUseList() const {
  return KivoAdvertisementSettings::InterstitialSDKPriorityList();
}

void InterstitialController::RegisterSDKManagerAdCallbacks(SDKManager& manager, bool registers) {
  AdsController::RegisterSDKManagerAdCallbacks(manager, registers);
  // The reward slot exists on interstitial managers alone, so the base class cannot wire it.
  // Registering twice replaces the listener and does not add a second one.
  KivoAdEventsHelper::ToggleEvent(static_cast<InterstitialManager&>(manager).InterstitialHasReward,
                                  std::bind_front(&InterstitialController::OnInterstitialHasReward, this),
                                  registers);
}

void InterstitialController::HandleOnAdShowing() {
  LogWithAdInfo("Started Playing Interstitial");
  BeginShowing();
  SendAdShowingEvent();
}

void InterstitialController::HandleOnAdShowingFailed() {
  // Logged first, since the next step drops the record of the ad.
  LogWithAdInfo("Failed To Play");
  OnPostPlaybackAction();
  SendAdShowingFailedEvent();
}

void InterstitialController::HandleOnAdFinished() {
  LogWithAdInfo("Finished Playing Interstitial");
  // Comes before the event, so a listener that asks HasInterstitialAd or HasRewardAd no longer
  // finds the ad that has just played.
  OnPostPlaybackAction();
  SendAdFinishedEvent();
}

void InterstitialController::HandleOnAdRequestComplete() {
  // The copy must come before CompleteRequest, which is given the ready type as the ad type. Until
  // this point HasReady answers for the former type.
  currentInterstitialTypeReadyToShow = currentInterstitialTypeBeingRequested;
  CompleteRequest(EnumName(currentInterstitialTypeReadyToShow));
  LogWithAdInfo("Interstitial Request Compelete");
  SendAdRequestCompleteEvent();
}

void InterstitialController::HandleOnAdRequestFailed() {
  // With networks A and B, a failure of A asks B for the same type, and a failure of B ends the
  // request.
  if (!TurnToNextSDK()) return FailCompletely();
  AskCurrentSDK(fmt::format("Failed To Request Ad Of Type {}, Will Try To Request From ",
                            EnumName(currentInterstitialTypeBeingRequested)));
}

// Passes the reward on and changes no state: the ad still ends through HandleOnAdFinished or
// HandleOnAdShowingFailed.
void InterstitialController::OnInterstitialHasReward() {
  LogWithAdInfo("Reward Received From");
  KivoAdEventsHelper::InvokeAction(OnAdRewardPending);
}

bool InterstitialController::HasReady(InterstitialType type) const {
  // The type alone would not do: it starts as Normal and would claim a normal ad before the first
  // request.
  return currentSDKWithAdReadyToPlay != AdSDKType::None && currentInterstitialTypeReadyToShow == type;
}

InterstitialManager* InterstitialController::Manager(AdSDKType network) const {
  return static_cast<InterstitialManager*>(ManagerOf(network));
}

void InterstitialController::AskCurrentSDK(std::string_view introduction) {
  LogMessage(fmt::format("{}{}", introduction, NameOf(currentAdSdkRequestingAd)));
  // The manager is used without a null check, so callers must first have turned to a network that
  // has one.
  Manager(currentAdSdkRequestingAd)->RequestInterstitial(currentInterstitialTypeBeingRequested);
}

void InterstitialController::FailCompletely() {
  FailRequest(fmt::format("Completely Failed To Request Ad Of Type {}",
                          EnumName(currentInterstitialTypeBeingRequested)));
}

}  // namespace Kivo::Advertisement
