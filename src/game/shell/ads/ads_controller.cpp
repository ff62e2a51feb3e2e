/*
 * Creates the scheduler and its timings together, links them, and passes level starts and stops
 * on. Both sit in static optionals, and an empty one means that ads are off.
 */
#include "game/shell/ads/ads_controller.h"

#include "framework/base/kivo_base.h"

void AdsController::Initialize() {
  if (adsPlaybackHandler) return;
  if (!Kivo::Base::KivoBase::Instance().RuntimeCoreData().advertisementInformationData.enabled) return;

  AdsPlaybackHandler& scheduler = adsPlaybackHandler.emplace();
  AdsRemoteSettingsTimeDataHandler& timings = adsRemoteSettingsTimeDataHandler.emplace();
  // When the remote values are already in, the read below picks them up. Otherwise cached or
  // default ones serve until the event replaces them.
  if (!timings.IsLoaded())
    timings.OnRemoteSettingsLoaded.Subscribe(&scheduler, &AdsPlaybackHandler::SetTimeData);
  scheduler.SetTimeData(timings.GetCurrentRemoteSettingsTimeData());
  scheduler.Initialize();
}

void AdsController::StartAds() {
  if (!adsPlaybackHandler) return;
  adsPlaybackHandler->ActivateBanners();
  adsPlaybackHandler->PlayBannerAd();
  adsPlaybackHandler->ShowInterstitial();
}

void AdsController::StopCurrentAds() {
  if (adsPlaybackHandler) adsPlaybackHandler->StopCurrentAds();
}
