#pragma once

#include "framework/advertising/helpers/kivo_ad_invoke_helper.h"
#include "game/shell/ads/ads_remote_settings_time_data.h"

/// Decides when ads play. Banners rotate for a lifetime, cool down, and then rotate until the level is left.
/// An interstitial is tried when a level with ads begins, and again a cool-down after each one shown.
class AdsPlaybackHandler : public Tracked {
 public:
  static constexpr float kFailedAdRequestRetryDelay = 5;  // seconds; there is no last retry

  /// Requests the first interstitial and the first banner.
  void Initialize();
  void SetTimeData(const AdsRemoteSettingsTimeData& value) { timeData = value; }

  /// Also ends a cool-down.
  void ActivateBanners();
  /// Begins a lifetime if a banner is loaded, and otherwise requests one.
  void PlayBannerAd();
  /// With none loaded, the next that loads is shown.
  void ShowInterstitial();

  void StopCurrentAds();
  /// For the rest of the run.
  void DeactivateAds();

 private:
  using Timer = Kivo::Advertisement::KivoAdTimer;

  static void LoadNewBanner();
  void ShowBannerAndRotate();
  void ChangeBanner();
  void CloseBannersAndCoolDown();
  void OnCoolDownComplete();
  void StopBannerPlayback();
  void OnBannerRequestComplete();
  void OnBannerRequestFailed();

  void LoadInterstitial() const;
  void StopInterstitialPlayback();
  void OnInterstitialAdRequestComplete();
  void OnInterstitialAdRequestFailed();

  AdsRemoteSettingsTimeData timeData;
  Timer stopBannerTimer, rotateBannerTimer, bannerCooldownTimer, bannerRequestTimer;
  Timer interstitialCoolDownTimer, interstitialRequestTimer;

  bool adsEnabled = true;
  bool bannerPlaybackActive = false;  // a level with ads is up
  bool waitingToPlayBanner = false;   // the next banner resumes the rotation, and begins no lifetime
  bool canShowBanner = true;          // false during a cool-down and after a stop
  bool waitingToShowInterstitial = false;
};
