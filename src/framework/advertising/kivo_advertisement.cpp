/*
 * Gives the game one entry to interstitials and banners. Calls go down to the two controllers
 * while advertisementEnabled holds, and the controllers' slots are relayed up as events that the
 * game can subscribe to. Settings results switch the module on and off through
 * OnAdvertisementSettingsUpdated, until a permanent disable, after which they are ignored.
 * Initialize has to wire the slots and subscribe before it loads the settings.
 */
#include "framework/advertising/kivo_advertisement.h"

#include "framework/advertising/helpers/kivo_ad_logger.h"
#include "framework/advertising/settings/kivo_advertisement_settings.h"
#include "framework/base/events/module_events.h"
#include "framework/base/kivo_base.h"

namespace Kivo::Advertisement {

namespace {

using Base::KivoBaseEventAggregator;

void LogMessage(std::string_view message) { KivoAdLogger::LogMessage("KivoAdvertisement", message); }

}  // namespace

KivoAdvertisement& KivoAdvertisement::Instance() {
  // Callers that come before Initialize get this object, and so need no null check.
  static KivoAdvertisement inert;
  return instance ? *instance : inert;
}

void KivoAdvertisement::LoadAndInitializeModule() {
  // A repeated load skips the setup but still publishes, so whoever waits for the event gets an
  // answer.
  if (!instance) Initialize();
  KivoBaseEventAggregator::GetEvent<Base::OnModuleInitializedEvent>().Publish(GetModuleKey());
}

std::string KivoAdvertisement::GetModuleKey() const { return Base::KivoBaseModuleKeys::KivoAdvertisement; }

void KivoAdvertisement::Initialize() {
  LogMessage("Initializing KivoAdvertisement");
  auto& information = Base::KivoBase::Instance().RuntimeCoreData().advertisementInformationData;
  information.version = KivoAdvertisementModuleVersion::ModuleVersion;
  information.apiVersion = KivoAdvertisementModuleVersion::APIVersion;

  // Set before the settings load, so that code run by their result already reaches this module
  // through Instance().
  instance = this;
  // A permanent disable made before initialization still counts.
  advertisementEnabled = !advertisementPermanentlyDisabled;
  ToggleInterstitialControllerEvents(true);
  KivoAdvertisementSettings::OnSettingsUpdated.Subscribe(this,
                                                         &KivoAdvertisement::OnAdvertisementSettingsUpdated);
  // Last of the steps: a result raised within this call finds the slots wired and the module
  // listening.
  KivoAdvertisementSettings::LoadSettings();
  LogMessage("KivoAdvertisement Initialization Complete!");
}

void KivoAdvertisement::PermanentlyDisableAdvertment() {
  // The exchange returns the former value, so the controllers are shut down on the first call and
  // left alone on later ones.
  if (!std::exchange(advertisementPermanentlyDisabled, true)) DeactivateAdvertising();
}

void KivoAdvertisement::RequestNormalInterstitialAd() {
  if (advertisementEnabled) interstitialController.RequestAd(InterstitialType::Normal);
}

void KivoAdvertisement::RequestRewardInterstitialAd() {
  if (advertisementEnabled) interstitialController.RequestAd(InterstitialType::Reward);
}

std::optional<AdInfo> KivoAdvertisement::ShowInterstitialAd() {
  return advertisementEnabled ? interstitialController.ShowInterstitialAd() : std::nullopt;
}

void KivoAdvertisement::RequestBanner() {
  if (advertisementEnabled) bannerController.RequestBanner();
}

std::optional<AdInfo> KivoAdvertisement::ShowBanner() {
  return advertisementEnabled ? bannerController.ShowBanner() : std::nullopt;
}

void KivoAdvertisement::HideBanner() {
  if (advertisementEnabled) bannerController.HideBanner();
}

void KivoAdvertisement::ToggleInterstitialControllerEvents(bool on) {
  const auto link = [on](Slot<>& slot, auto receiver) {
    KivoAdEventsHelper::ToggleEvent(slot, receiver, on);
  };
  // Holds the event by reference, so the event must live as long as the slot is wired.
  const auto relay = [&](Slot<>& slot, Event<>& event) { link(slot, [&event] { event.Raise(); }); };

  // Start and finish take a method of their own, because they also tell the framework whether the
  // module is on screen.
  link(interstitialController.OnAdShowing, [this] { OnInterstitialStarted(); });
  link(interstitialController.OnAdFinished, [this] { OnInterstitialFinished(); });
  relay(interstitialController.OnAdShowingFailed, OnInterstitialAdFailed);
  relay(interstitialController.OnAdRewardPending, OnInterstitialRewardPending);
  relay(interstitialController.OnAdRequestComplete, OnInterstitialAdRequestComplete);
  relay(interstitialController.OnAdRequestFailed, OnInterstitialAdRequestFailed);

  relay(bannerController.OnAdShowing, OnBannerShown);
  relay(bannerController.OnAdFinished, OnBannerClosed);
  relay(bannerController.OnAdShowingFailed, OnBannerShowningFailed);
  relay(bannerController.OnAdRequestComplete, OnBannerRequestComplete);
  relay(bannerController.OnAdRequestFailed, OnBannerRequestFailed);
}

void KivoAdvertisement::OnInterstitialStarted() {
  OnInterstitialAdStarted.Raise();
  // A listener may have ended the ad already.
  if (IsModuleOnScreen())
    KivoBaseEventAggregator::GetEvent<Base::OnModuleOnScreenEvent>().Publish(GetModuleKey(), true);
}

void KivoAdvertisement::OnInterstitialFinished() {
  // The game hears of the end first, while the framework still counts the module as on screen.
  OnInterstitialAdFinished.Raise();
  KivoBaseEventAggregator::GetEvent<Base::OnModuleOnScreenEvent>().Publish(GetModuleKey(), false);
}

void KivoAdvertisement::OnAdvertisementSettingsUpdated(bool adsEnabled) {
  if (advertisementPermanentlyDisabled) return;
  if (adsEnabled) {
    // Turns the module on again after an earlier result had switched it off.
    advertisementEnabled = true;
    UpdateAdvertisementModules();
  } else if (advertisementEnabled) {
    // Reached on the change from on to off; a further "off" finds advertisementEnabled false and
    // does nothing.
    DeactivateAdvertising();
  }
}

void KivoAdvertisement::UpdateAdvertisementModules() {
  // Needed after a deactivation, which cleared the slots. When they are still wired the listeners
  // are merely replaced. It precedes the updates, so that what these report reaches the game.
  ToggleInterstitialControllerEvents(true);
  interstitialController.UpdatedUsableSDKs();
  bannerController.UpdatedUsableSDKs();
}

void KivoAdvertisement::DeactivateAdvertising() {
  DisposeModules();
  // From here the request, show and hide calls return without touching the controllers.
  advertisementEnabled = false;
  LogMessage("Deactivated Advertising!");
}

void KivoAdvertisement::DisposeModules() {
  // Still wired, so that the game hears of the request or the ad that this ends.
  interstitialController.Dispose();
  bannerController.Dispose();
  // Clears the slots, so a late report from a controller no longer reaches the game.
  ToggleInterstitialControllerEvents(false);
}

}  // namespace Kivo::Advertisement
