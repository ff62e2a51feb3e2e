/*
 * Runs two separate cycles on the advertisement service, one for banners and one for
 * interstitials. Each asks for an ad, learns of the result through an event, shows it and arms a
 * timer for the next step. Flags carry the intent across the wait, so a completion event knows
 * whether to show an ad or just leave it loaded. Initialize has to come first, as it makes the
 * subscriptions that keep both cycles going.
 */
#include "game/shell/ads/ads_playback_handler.h"

#include <utility>

#include "framework/advertising/helpers/kivo_ad_logger.h"
#include "framework/advertising/kivo_advertisement.h"

using Kivo::Advertisement::KivoAdvertisement;
using Kivo::Advertisement::TrueOrFalse;

namespace {

constexpr char kLogTag[] = "AdsPlaybackHandler ";

KivoAdvertisement& Ads() { return KivoAdvertisement::Instance(); }

void LogMessage(const std::string& message) { KivoLogger::Log(kLogTag + message); }
void LogMessage(const std::string& message, bool value) { LogMessage(message + TrueOrFalse(value)); }

}  // namespace

void AdsPlaybackHandler::Initialize() {
  adsEnabled = true;
  // Each pair of subscriptions precedes its request, so that even an immediate answer is heard.
  Ads().OnInterstitialAdRequestComplete.Subscribe(this, &AdsPlaybackHandler::OnInterstitialAdRequestComplete);
  Ads().OnInterstitialAdRequestFailed.Subscribe(this, &AdsPlaybackHandler::OnInterstitialAdRequestFailed);
  LoadInterstitial();
  Ads().OnBannerRequestComplete.Subscribe(this, &AdsPlaybackHandler::OnBannerRequestComplete);
  Ads().OnBannerRequestFailed.Subscribe(this, &AdsPlaybackHandler::OnBannerRequestFailed);
  LoadNewBanner();
}

void AdsPlaybackHandler::ActivateBanners() {
  // Copies adsEnabled, so a level that starts after DeactivateAds does not bring the banners back.
  bannerPlaybackActive = adsEnabled;
  canShowBanner = true;
}

void AdsPlaybackHandler::StopCurrentAds() {
  bannerPlaybackActive = false;
  StopBannerPlayback();
  StopInterstitialPlayback();
}

// Once unsubscribed, the answer to a request still under way starts nothing here. Only Initialize
// sets adsEnabled again.
void AdsPlaybackHandler::DeactivateAds() {
  adsEnabled = false;
  for (Event<>* event : {&Ads().OnInterstitialAdRequestComplete, &Ads().OnInterstitialAdRequestFailed,
                         &Ads().OnBannerRequestComplete, &Ads().OnBannerRequestFailed}) {
    event->UnsubscribeAll(this);
  }
  StopBannerPlayback();
  bannerCooldownTimer.Cancel();
  interstitialCoolDownTimer.Cancel();
  LogMessage("Deactivating Ads!");
}

// Banners

void AdsPlaybackHandler::LoadNewBanner() {
  LogMessage("Requesting Banner!");
  Ads().RequestBanner();
}

void AdsPlaybackHandler::OnBannerRequestComplete() {
  LogMessage("Request Complete! Has Banner ", Ads().HasBanner());
  // Both flags count. A cool-down may end after the level is left and set canShowBanner, and then
  // bannerPlaybackActive alone keeps the new banner off the screen.
  if (!bannerPlaybackActive || !canShowBanner) return;
  std::exchange(waitingToPlayBanner, false) ? ChangeBanner() : PlayBannerAd();
}

void AdsPlaybackHandler::OnBannerRequestFailed() {
  LogMessage("Request Fail!");
  bannerRequestTimer.Arm(kFailedAdRequestRetryDelay, &LoadNewBanner);
}

void AdsPlaybackHandler::PlayBannerAd() {
  if (!adsEnabled) return;
  LogMessage("Play Banner Ad! can show banner", canShowBanner);
  LogMessage("Play Banner Ad! ", Ads().HasBanner());
  if (!canShowBanner || !Ads().HasBanner()) return LoadNewBanner();
  ShowBannerAndRotate();
  // With the default timings and a banner ready at each change, banners appear at 0, 30 and 60
  // seconds, close at 90, and are requested again at 270.
  stopBannerTimer.Arm(timeData.BannerLifeTime, [this] { CloseBannersAndCoolDown(); });
}

void AdsPlaybackHandler::ChangeBanner() {
  LogMessage("Chaging Banner! Has Banner ", Ads().HasBanner());
  if (Ads().HasBanner()) return ShowBannerAndRotate();
  // No timer is armed on this path. The rotation goes on when the request completes and finds this
  // flag set.
  waitingToPlayBanner = true;
  LoadNewBanner();
}

void AdsPlaybackHandler::ShowBannerAndRotate() {
  Ads().ShowBanner();
  rotateBannerTimer.Arm(timeData.BannerRotationTime, [this] { ChangeBanner(); });
}

void AdsPlaybackHandler::CloseBannersAndCoolDown() {
  LogMessage(fmt::format("Banner Cooldown started For {} seconds.", timeData.BannerCoolDownTime));
  StopBannerPlayback();
  bannerCooldownTimer.Arm(timeData.BannerCoolDownTime, [this] { OnCoolDownComplete(); });
  // Drops the retry of a failed request, which would otherwise ask for a banner during the
  // cool-down.
  bannerRequestTimer.Cancel();
}

void AdsPlaybackHandler::OnCoolDownComplete() {
  LogMessage("Banner CoolDown Complete!");
  canShowBanner = true;
  LoadNewBanner();
}

void AdsPlaybackHandler::StopBannerPlayback() {
  // Stays set through the cool-down, so the next banner goes to ChangeBanner, which arms no
  // lifetime.
  waitingToPlayBanner = true;
  canShowBanner = false;
  stopBannerTimer.Cancel();
  rotateBannerTimer.Cancel();
  LogMessage("Hide Banner");
  Ads().HideBanner();
}

// Interstitials

void AdsPlaybackHandler::LoadInterstitial() const {
  if (!adsEnabled) return;
  LogMessage("Requesting Interstitial Ad!");
  Ads().RequestNormalInterstitialAd();
}

void AdsPlaybackHandler::ShowInterstitial() {
  if (!adsEnabled) return;
  LogMessage("Trying To Show An Interstitial Ad!");
  if (Ads().ShowInterstitialAd()) {
    return interstitialCoolDownTimer.Arm(timeData.InterstitialCoolDownTime, [this] { ShowInterstitial(); });
  }
  LogMessage("Failed To Show Interstitial Ad!");
  // Set before the request, so that its completion event leads back to ShowInterstitial.
  waitingToShowInterstitial = true;
  LoadInterstitial();
}

void AdsPlaybackHandler::OnInterstitialAdRequestComplete() {
  LogMessage("Requesting Complete! ", waitingToShowInterstitial);
  // The flag is cleared before the call, because ShowInterstitial sets it again when the attempt
  // fails. An ad that loads with the flag down just waits for the next attempt.
  if (std::exchange(waitingToShowInterstitial, false)) ShowInterstitial();
}

void AdsPlaybackHandler::OnInterstitialAdRequestFailed() {
  LogMessage("Requesting Normal Interstitial Ad!");
  interstitialRequestTimer.Arm(kFailedAdRequestRetryDelay, [] { Ads().RequestNormalInterstitialAd(); });
}

void AdsPlaybackHandler::StopInterstitialPlayback() {
  LogMessage("Stop Interstitial");
  waitingToShowInterstitial = false;
  interstitialCoolDownTimer.Cancel();
  interstitialRequestTimer.Cancel();
}
