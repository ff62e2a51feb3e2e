/*
 * Loads banners into a pool and shows one that is ready. RequestBanner takes a free entry and
 * walks the placement list until one loads or the list ends, with `requestedBanner` and
 * `currentAdIDRequestIndex` holding its place. ShowBanner marks a ready entry as playing, and
 * HideBanner closes it and drops it from the pool. Initialize must run before a request, since it
 * fills the list and the options.
 */
#include "framework/advertising/networks/super_awesome_banner_manager.h"

#include <algorithm>

#include "framework/advertising/helpers/kivo_ad_utils.h"
#include "framework/advertising/settings/kivo_advertisement_settings.h"

namespace Kivo::Advertisement {

void SuperAwesomeBannerManager::Initialize() {
  const auto& general = KivoAdvertisementSettings::RuntimeData().GeneralAdsConfiguration;
  options = {.transparent = true, .testMode = general.UseTestAds(), .onTop = general.ShowBannersOnTop()};
  SetAdvertisementIDs();
}

void SuperAwesomeBannerManager::SetAdvertisementIDs() {
  const auto& ids = KivoAdvertisementSettings::RuntimeData().SuperAwesomeAdsConfiguration.GetData();
  // A tablet tries its own two placements and then the two mobile ones, so at 3 seconds each a
  // wholly unanswered request fails after 12 seconds, against 6 on other devices.
  if (KivoAdUtils::IsTablet())
    bannerIDPriorityList = {ids.TabletLeaderboardPlacementID, ids.TabletMPUPlacementID};
  bannerIDPriorityList.push_back(ids.MobileLeaderboardPlacementID);
  bannerIDPriorityList.push_back(ids.MobileSmallLeaderboardPlacementID);
}

void SuperAwesomeBannerManager::Dispose() {
  // Needs the pool still filled to find the playing banner, and reports its end.
  HideBanner();
  timeOut.Cancel();
  requestedBanner = nullptr;
  activeBanners.clear();
}

bool SuperAwesomeBannerManager::HasBanner() const {
  return std::ranges::any_of(activeBanners, &SABannerController::IsReady);
}

void SuperAwesomeBannerManager::RequestBanner() {
  // A call during a running request is dropped without a report of its own.
  if (requestedBanner) return;
  requestedBanner = &GetAvailableBanner();
  RequestSpecificBannerFromPriorityList(*requestedBanner, 0);
}

void SuperAwesomeBannerManager::ShowBanner() {
  const auto ready = std::ranges::find_if(activeBanners, &SABannerController::IsReady);
  if (ready == activeBanners.end()) return SendAdShowingFailedEvent();
  ready->isPlaying = true;
  // The placeholder replaces only the playing, so even in an editor a banner must have loaded
  // first. The entry marked above is what lets HideBanner take the placeholder down.
  if (ShowBannerForEditor()) return SendAdShowingEvent();
  ready->banner->Play();
}

void SuperAwesomeBannerManager::HideBanner() {
  for (const SABannerController& pooled : activeBanners) {
    if (pooled.isPlaying) pooled.banner->Close();
  }
  // Removal also destroys the banner. A count of 0 means that nothing was playing, so no end is
  // reported.
  if (activeBanners.remove_if(std::mem_fn(&SABannerController::isPlaying)) == 0) return;
  HideEditorBanner();
  SendAdFinishedEvent();
}

SuperAwesomeBannerManager::SABannerController& SuperAwesomeBannerManager::GetAvailableBanner() {
  const auto found = std::ranges::find_if(activeBanners, &SABannerController::IsFree);
  return found == activeBanners.end() ? CreateBannerInstance() : *found;
}

SuperAwesomeBannerManager::SABannerController& SuperAwesomeBannerManager::CreateBannerInstance() {
  // The callback below, the time-out and `requestedBanner` hold on to this entry's address, which
  // a list keeps valid while others come and go.
  SABannerController& pooled =
      activeBanners.emplace_back(SABannerController{SuperAwesomeSdk::CreateBanner(options)});
  pooled.banner->OnEvent.Subscribe(
      this, [this, &pooled](int, SuperAwesomeEvent event) { SetCallbackForBanner(event, pooled); });
  return pooled;
}

void SuperAwesomeBannerManager::RequestSpecificBannerFromPriorityList(SABannerController& pooled,
                                                                      std::size_t index) {
  currentAdIDRequestIndex = index;
  pooled.banner->Load(bannerIDPriorityList[index]);
  timeOut.Arm(kBannerRequestTimeout, [this, &pooled] { HandleAdFailedToLoad(pooled); });
}

void SuperAwesomeBannerManager::SetCallbackForBanner(SuperAwesomeEvent event, SABannerController& pooled) {
  using enum SuperAwesomeEvent;
  if (event == adLoaded) return HandleAdLoaded(pooled);
  if (event == adFailedToLoad) return HandleAdFailedToLoad(pooled);
  if (event == adShown) return SendAdShowingEvent();
  if (event == adFailedToShow) {
    // Makes the entry free again, so a later request can load into it.
    ResetBannerController(pooled);
    SendAdShowingFailedEvent();
  }
}

void SuperAwesomeBannerManager::HandleAdLoaded(SABannerController& pooled) {
  timeOut.Cancel();
  // Cleared before the report, so that a listener can request the next banner from within it.
  requestedBanner = nullptr;
  pooled.hasAd = true;
  SendAdRequestCompleteEvent();
}

void SuperAwesomeBannerManager::HandleAdFailedToLoad(SABannerController& pooled) {
  // Ignores an entry that no request waits for, so a late failure cannot move the walk on.
  // Otherwise, with two placements, a failure at index 0 tries index 1, and one at index 1 gives
  // 2, the list's size, and fails the request.
  if (&pooled != requestedBanner) return;
  timeOut.Cancel();
  const std::size_t next = currentAdIDRequestIndex + 1;
  if (next < bannerIDPriorityList.size()) return RequestSpecificBannerFromPriorityList(pooled, next);
  requestedBanner = nullptr;
  SendAdRequestFailedEvent();
}

}  // namespace Kivo::Advertisement
