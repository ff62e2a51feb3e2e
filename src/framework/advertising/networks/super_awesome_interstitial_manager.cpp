/*
 * Serves normal and reward interstitials from a list of three placements that starts with the
 * video. A request walks the list, moved on by network events or the time-out, until a placement
 * has an ad or none is left. Showing picks the first loaded placement that suits the type. The end
 * comes from the network's close event or from the helper when the app resumes, whichever is
 * first. Initialize must run before requests and shows, since it creates the ad objects and fills
 * the list.
 */
#include "framework/advertising/networks/super_awesome_interstitial_manager.h"

#include <utility>

#include "engine/scene/scene.h"
#include "framework/advertising/helpers/kivo_ad_utils.h"
#include "framework/advertising/settings/kivo_advertisement_settings.h"

namespace Kivo::Advertisement {

SuperAwesomeInterstialHelper& SuperAwesomeInterstialHelper::CreateInstance() {
  return Scene::CreateLasting<SuperAwesomeInterstialHelper>("SuperAwesomeInterstialHelper");
}

void SuperAwesomeInterstialHelper::OnApplicationPause(bool paused) {
  // Raised when a pause ends, not when it begins.
  if (!paused) OnApplicationFocused.Raise();
}

void SuperAwesomeInterstitialManager::Initialize() {
  saInterstialHelper = &SuperAwesomeInterstialHelper::CreateInstance();
  saInterstialHelper->OnApplicationFocused.Subscribe(this, &SuperAwesomeInterstitialManager::HandleAdClosed);

  const bool useTestAds = KivoAdvertisementSettings::RuntimeData().GeneralAdsConfiguration.UseTestAds();
  SuperAwesomeSdk::Initialize(useTestAds);
  interstitialAds = SuperAwesomeSdk::CreateInterstitialAds();
  videoAds = SuperAwesomeSdk::CreateVideoAds();
  for (SuperAwesomeAds* ads : {interstitialAds.get(), videoAds.get()}) {
    ads->testMode = useTestAds;
    // Both ad objects report to one handler, which gets the placement with each event.
    ads->OnEvent.Subscribe(this, &SuperAwesomeInterstitialManager::SetCallbackForAds);
  }
  SetAdvertisementIDs();
}

void SuperAwesomeInterstitialManager::SetAdvertisementIDs() {
  const auto& ids = KivoAdvertisementSettings::RuntimeData().SuperAwesomeAdsConfiguration.GetData();
  videoAdID = ids.VideoPlacementID;
  if (KivoAdUtils::IsTablet()) {
    adIDPriorityList = {videoAdID, ids.TabletInterstitialPlacementID, ids.TabletInterstitialLSPlacementID};
  } else {
    adIDPriorityList = {videoAdID, ids.MobileInterstitialPlacementID, ids.MobileInterstitialLSPlacementID};
  }
  // IDs 1, 2, 3 become 1, 3, 2 in landscape. The video has to stay at index 0, because reward ads
  // look only there.
  if (KivoAdUtils::IsGameInLandscape()) std::swap(adIDPriorityList[1], adIDPriorityList[2]);
}

void SuperAwesomeInterstitialManager::Dispose() {
  InterstitialManager::Dispose();
  timeOut.Cancel();
  interstitialAds.reset();
  videoAds.reset();
  // Initialize made the helper, so it goes with the manager. The check covers a manager that was
  // never initialised.
  if (saInterstialHelper) saInterstialHelper->Object().DestroyNow();
}

void SuperAwesomeInterstitialManager::ShowInterstitial(InterstitialType type) {
  if (ShowInterstitialForEditor(type)) return SendAdShowingEvent();
  const auto placement = LoadedPlacement(type);
  if (!placement) return SendAdShowingFailedEvent();
  // Kept because the video placement serves both types, so the close event alone cannot tell
  // whether a reward is due.
  lastInterstitialTypePlayed = type;
  // HandleAdClosed gives the reward on a close without asking how far the video got, so a reward
  // video has no close button.
  videoAds->closeButton = type == InterstitialType::Normal;
  AdsOf(*placement).Play(*placement);
}

std::optional<int> SuperAwesomeInterstitialManager::LoadedPlacement(InterstitialType type) const {
  for (const int placement : adIDPriorityList) {
    if (AdsOf(placement).HasAd(placement)) return placement;
    // Only the video can give a reward, so the search stops after index 0.
    if (type == InterstitialType::Reward) break;
  }
  return std::nullopt;
}

void SuperAwesomeInterstitialManager::RequestInterstitial(InterstitialType type) {
  if (requestedType) return SendAdRequestFailedEvent();
  requestedType = type;
  RequestAdFromPriorityList(0);
}

void SuperAwesomeInterstitialManager::RequestAdFromPriorityList(std::size_t index) {
  currentAdIDRequestIndex = index;
  const int placement = adIDPriorityList[index];
  // An ad that is already loaded answers the request within the call.
  if (AdsOf(placement).HasAd(placement)) return HandleAdLoaded();
  AdsOf(placement).Load(placement);
  // Each placement gets the full 30 seconds, so a normal request that nobody answers fails after
  // 90 and a reward request after 30.
  timeOut.Arm(kLoadTimeout, [this] { HandleAdFailedToLoad(); });
}

void SuperAwesomeInterstitialManager::SetCallbackForAds(int placement, SuperAwesomeEvent event) {
  using enum SuperAwesomeEvent;
  // A placement that has timed out may still answer.
  const bool isAwaited = requestedType && placement == adIDPriorityList[currentAdIDRequestIndex];
  // Once the walk has moved from index 0 to 1, a late answer from the video matches neither this
  // test nor the next and is dropped.
  if (event == adLoaded && isAwaited) return HandleAdLoaded();
  if ((event == adEmpty || event == adFailedToLoad) && isAwaited) return HandleAdFailedToLoad();
  if (event == adShown) return HandleAdShown();
  if (event == adFailedToShow) return SendAdShowingFailedEvent();
  if (event == adClosed) return HandleAdClosed();
}

void SuperAwesomeInterstitialManager::HandleAdLoaded() {
  timeOut.Cancel();
  // Cleared before the report, so that a listener may make a new request from within it.
  requestedType.reset();
  SendAdRequestCompleteEvent();
}

void SuperAwesomeInterstitialManager::HandleAdFailedToLoad() {
  timeOut.Cancel();
  const std::size_t next = currentAdIDRequestIndex + 1;
  // A normal request goes from index 0 to 1 to 2 and ends when next reaches 3. A reward request
  // ends after its first failure.
  if (requestedType == InterstitialType::Normal && next < adIDPriorityList.size()) {
    return RequestAdFromPriorityList(next);
  }
  requestedType.reset();
  SendAdRequestFailedEvent();
}

void SuperAwesomeInterstitialManager::HandleAdShown() {
  isShowingAd = true;
  SendAdShowingEvent();
}

void SuperAwesomeInterstitialManager::HandleAdClosed() {
  // The close event and the app's return may both arrive for one ad. Clearing the flag here lets
  // only the first report, and a return with no ad up does nothing.
  if (!std::exchange(isShowingAd, false)) return;
  if (lastInterstitialTypePlayed == InterstitialType::Reward) SendInterstitialHasRewardEvent();
  SendAdFinishedEvent();
}

}  // namespace Kivo::Advertisement
