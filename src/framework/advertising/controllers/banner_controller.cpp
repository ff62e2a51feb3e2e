/*
 * Gets a banner by asking the networks one after another, and shows it in place of the one before.
 * A request completes at once with a manager that already holds a banner; otherwise it asks the
 * first network, and a failure reported to HandleOnAdRequestFailed moves it to the next until none
 * is left. The state shared by these steps names three networks: the one being asked, the one with
 * a banner ready and the one showing.
 */
#include "framework/advertising/controllers/banner_controller.h"

#include <utility>

#include "framework/advertising/networks/super_awesome_banner_manager.h"
#include "framework/advertising/settings/kivo_advertisement_settings.h"

namespace Kivo::Advertisement {

void BannerController::RequestBanner() {
  if (!adsEnabled) return PrintAdsDisabledMessage();
  if (IsRequestingAd()) return;

  currentAdsControllerState = AdsControllerState::RequestingAd;
  if (const BannerManager* holder = HasBannerToShow()) {
    // Names the holder as if it had just been asked, so that the handler below credits the banner
    // to the right network.
    currentAdSdkRequestingAd = holder->adSDKType;
    return HandleOnAdRequestComplete();
  }
  if (sdksToUse.empty()) return FailRequest("No SDKs To Request Banners From.");
  if (!TurnToFirstSDK()) return FailCompletely();
  AskCurrentSDK("Will Try To Request Banner From ");
}

std::optional<AdInfo> BannerController::ShowBanner() {
  if (!adsEnabled) {
    PrintAdsDisabledMessage();
  } else if (currentSDKWithAdReadyToPlay == AdSDKType::None) {
    LogMessage("No Banners To Play");
    SendAdShowingFailedEvent();
  } else {
    // The old banner goes while currentSDKShowingAd still names its network; the exchange below
    // overwrites that name.
    HideBanner();
    // Uses up the ready banner: a second call finds None and reports a failure, unless another
    // banner has become ready in between.
    currentSDKShowingAd = std::exchange(currentSDKWithAdReadyToPlay, AdSDKType::None);
    BannerManager* manager = Manager(currentSDKShowingAd);
    manager ? manager->ShowBanner() : HandleOnAdShowingFailed();
  }
  return currentAdInfo;
}

void BannerController::HideBanner() {
  if (BannerManager* manager = Manager(currentSDKShowingAd)) manager->HideBanner();
}

BannerManager* BannerController::HasBannerToShow() const {
  for (const auto& entry : sdkManagers) {
    // The cast is unchecked and rests on CreateInstanceOfSDKManager making nothing but banner
    // managers.
    auto* manager = static_cast<BannerManager*>(entry.get());
    if (manager->HasBanner()) return manager;
  }
  return nullptr;
}

std::unique_ptr<SDKManager> BannerController::CreateInstanceOfSDKManager(AdSDKType network) const {
  return network == AdSDKType::SuperAwesome ? std::make_unique<SuperAwesomeBannerManager>() : nullptr;
}

const std::vector<AdSDKType>& BannerController::GetActiveSDKsToUseList() const {
  return KivoAdvertisementSettings::BannerSDKPriorityList();
}

void BannerController::HandleOnAdShowing() {
  LogWithAdInfo("Showing Banner From");
  BeginShowing();
  SendAdShowingEvent();
}

void BannerController::HandleOnAdShowingFailed() {
  LogWithAdInfo("Failed To Show Banner From");
  EndShowing();
  SendAdShowingFailedEvent();
}

void BannerController::HandleOnAdFinished() {
  LogWithAdInfo("Finished Showing Banner From");
  EndShowing();
  SendAdFinishedEvent();
}

void BannerController::HandleOnAdRequestComplete() {
  CompleteRequest(kAdInfoAdType);
  LogMessage("Banner Request Compelete " + NameOf(currentAdSdkRequestingAd));
  SendAdRequestCompleteEvent();
}

void BannerController::HandleOnAdRequestFailed() {
  // Kept because TurnToNextSDK moves on. If A fails and B follows, the line reads "Failed To
  // Request Banner From A, Will Try To Request From B".
  const AdSDKType failed = currentAdSdkRequestingAd;
  if (!TurnToNextSDK()) return FailCompletely();
  AskCurrentSDK("Failed To Request Banner From " + NameOf(failed) + ", Will Try To Request From ");
}

BannerManager* BannerController::Manager(AdSDKType network) const {
  return static_cast<BannerManager*>(ManagerOf(network));
}

void BannerController::AskCurrentSDK(std::string_view introduction) {
  LogMessage(fmt::format("{}{}", introduction, NameOf(currentAdSdkRequestingAd)));
  Manager(currentAdSdkRequestingAd)->RequestBanner();
}

}  // namespace Kivo::Advertisement
