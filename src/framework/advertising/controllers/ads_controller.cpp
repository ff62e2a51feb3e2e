/*
 * Keeps the set of network managers in step with the priority list and does the bookkeeping for
 * requests and showing. A derived class supplies the managers and the handlers; the managers'
 * reports reach those handlers through the links made here. Requesting, ready and showing networks
 * are remembered separately, so a new request can run while an ad is on screen.
 */
#include "framework/advertising/controllers/ads_controller.h"

#include <algorithm>

#include "engine/core/routine.h"
#include "framework/advertising/helpers/kivo_ad_logger.h"

namespace Kivo::Advertisement {

namespace {

/// A listener may drop the very network whose report it is hearing, so the manager lasts out the frame.
Routine FreeLater(std::unique_ptr<SDKManager> manager) {
  co_await NextFrame();
  manager.reset();
}

bool Contains(const std::vector<AdSDKType>& networks, AdSDKType network) {
  return std::ranges::find(networks, network) != networks.end();
}

}  // namespace

void AdsController::UpdatedUsableSDKs() {
  adsEnabled = !GetActiveSDKsToUseList().empty();
  UseSDKs(GetActiveSDKsToUseList());
}

// Managers of networks on both lists are kept. Going from AdMob, VideoAds to SuperAwesome, AdMob
// disposes of VideoAds, creates SuperAwesome and leaves AdMob running, now second in order.
void AdsController::UseSDKs(const std::vector<AdSDKType>& networks) {
  for (const AdSDKType network : sdksToUse) {
    if (Contains(networks, network)) continue;
    DisposeOfSDKManager(network);
    if (!networks.empty()) LogMessage("Removed " + NameOf(network) + " from list usable sdk list.");
  }
  for (const AdSDKType network : networks) {
    if (!Contains(sdksToUse, network)) InitializeSDKManager(network);
  }
  // Replaced only after both loops have compared old with new, and before the handlers below can
  // look at it.
  sdksToUse = networks;

  // A dropped manager is already unlinked and cannot report its end, so the finish is raised on
  // its behalf.
  if (currentSDKShowingAd != AdSDKType::None && !ManagerOf(currentSDKShowingAd)) HandleOnAdFinished();
  if (IsRequestingAd() && !ManagerOf(currentAdSdkRequestingAd)) {
    FailRequest(NameOf(currentAdSdkRequestingAd) + " Was Removed During The Request.");
  }
}

void AdsController::InitializeSDKManager(AdSDKType network) {
  if (ManagerOf(network)) {
    return LogMessage(NameOf(network) +
                      " Advertisement SDK Manager is defined more than once Advertisement Settings");
  }
  auto manager = CreateInstanceOfSDKManager(network);
  // The network stays in `sdksToUse` without a manager, so later updates do not try it again while
  // it remains listed, and requests pass over it.
  if (!manager) return LogMessage("No SDK found for type of " + NameOf(network));
  manager->Initialize();
  // Linked after `Initialize`, so reports raised during that call are not heard here.
  RegisterSDKManagerAdCallbacks(*manager, true);
  sdkManagers.push_back(std::move(manager));
  LogMessage("Added " + NameOf(network) + " to list usable SDK list.");
}

void AdsController::DisposeOfSDKManager(AdSDKType network) {
  const auto found = std::ranges::find(sdkManagers, network, &SDKManager::adSDKType);
  if (found == sdkManagers.end()) return;
  // Unlinked first, so that whatever `Dispose` sets off does not come back to this controller.
  RegisterSDKManagerAdCallbacks(**found, false);
  (*found)->Dispose();
  Routines::Start(nullptr, FreeLater(std::move(*found)));
  // The move left a null entry, which a later search by network would dereference, so it goes at
  // once.
  sdkManagers.erase(found);
}

void AdsController::RegisterSDKManagerAdCallbacks(SDKManager& manager, bool registers) {
  const auto link = [&](Slot<>& slot, void (AdsController::*handler)()) {
    KivoAdEventsHelper::ToggleEvent(slot, std::bind_front(handler, this), registers);
  };
  const auto linkWhileAsked = [&](Slot<>& slot, void (AdsController::*handler)()) {
    // The network is captured, but whether it is being asked is checked when the report arrives.
    // An answer that comes after the request has moved on is dropped.
    const auto receiver = [this, handler, network = manager.adSDKType] {
      if (IsAsking(network)) (this->*handler)();
    };
    KivoAdEventsHelper::ToggleEvent(slot, receiver, registers);
  };
  link(manager.OnAdShowing, &AdsController::HandleOnAdShowing);
  link(manager.OnAdShowingFailed, &AdsController::HandleOnAdShowingFailed);
  link(manager.OnAdFinished, &AdsController::HandleOnAdFinished);
  linkWhileAsked(manager.OnAdRequestComplete, &AdsController::HandleOnAdRequestComplete);
  linkWhileAsked(manager.AdRequestFailed, &AdsController::HandleOnAdRequestFailed);
}

SDKManager* AdsController::ManagerOf(AdSDKType network) const {
  const auto found = std::ranges::find(sdkManagers, network, &SDKManager::adSDKType);
  return found == sdkManagers.end() ? nullptr : found->get();
}

SDKManager* AdsController::GetSDKManagerAtIndex(std::size_t index) const {
  return index < sdksToUse.size() ? ManagerOf(sdksToUse[index]) : nullptr;
}

bool AdsController::TurnToNextSDK() {
  // Looked up afresh, as the list may have been reordered since the network was asked.
  return TurnToSDKFrom(std::ranges::find(sdksToUse, currentAdSdkRequestingAd) - sdksToUse.begin() + 1);
}

bool AdsController::TurnToSDKFrom(std::size_t index) {
  while (index < sdksToUse.size() && !GetSDKManagerAtIndex(index)) ++index;
  // On failure `currentAdSdkRequestingAd` keeps its old value.
  if (index >= sdksToUse.size()) return false;
  currentAdSdkRequestingAd = sdksToUse[index];
  return true;
}

void AdsController::CompleteRequest(std::string_view adType) {
  currentAdsControllerState = AdsControllerState::HasAd;
  currentSDKWithAdReadyToPlay = currentAdSdkRequestingAd;
  currentAdInfo.emplace(NameOf(currentAdSdkRequestingAd), adType);
}

void AdsController::FailRequest(std::string_view message) {
  // The state is reset before the event goes out, so a listener no longer finds a request running.
  currentAdsControllerState = AdsControllerState::None;
  LogMessage(message);
  SendAdRequestFailedEvent();
}

void AdsController::BeginShowing() {
  // While a request runs, the state stays `RequestingAd` even with an ad on screen, and
  // `IsShowingAd` is then false; `currentSDKShowingAd` is the separate record.
  if (!IsRequestingAd()) currentAdsControllerState = AdsControllerState::ShowingAd;
}

void AdsController::EndShowing() {
  currentSDKShowingAd = AdSDKType::None;
  if (!IsRequestingAd()) currentAdsControllerState = AdsControllerState::None;
}

void AdsController::LogMessage(std::string_view message) const {
  KivoAdLogger::LogMessage(className, message);
}

void AdsController::LogWithAdInfo(std::string_view message) const {
  LogMessage(fmt::format("{} {}", message, currentAdInfo ? currentAdInfo->GetDebugString() : "No Ad"));
}

}  // namespace Kivo::Advertisement
