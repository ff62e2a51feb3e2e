#pragma once

#include <optional>
#include <string>

#include "engine/core/event.h"
#include "framework/advertising/controllers/banner_controller.h"
#include "framework/advertising/controllers/interstitial_controller.h"
#include "framework/base/modules/kivo_base_module_proxy.h"

namespace Kivo::Advertisement {

struct KivoAdvertisementModuleVersion {
  static constexpr char ModuleVersion[] = "2.1.0_16";
  static constexpr char APIVersion[] = "2";
};

/// The module's one public face. It requests, shows and hides ads, and leaves the when to the game. While
/// advertising is off every operation is inert. Listeners may call back into it.
class KivoAdvertisement : public Tracked, public Base::IKivoBaseModuleProxy {
 public:
  /// The only version of the remote settings that is accepted.
  static constexpr int APIVersion = 2;

  /// An inert one until the framework has launched the module, so subscribe after that.
  static KivoAdvertisement& Instance();

  void LoadAndInitializeModule() override;
  std::string GetModuleKey() const override;
  /// An interstitial is up; banners never count.
  bool IsModuleOnScreen() const override {
    return advertisementEnabled && interstitialController.IsShowingAd();
  }

  bool AdvertisementEnabled() const { return advertisementEnabled; }
  /// For the rest of the run, whatever the settings say.
  void PermanentlyDisableAdvertment();

  /// A request is answered by one event, perhaps within the call; one made during another gets none.
  void RequestNormalInterstitialAd();
  void RequestRewardInterstitialAd();
  bool HasInterstitialAd() const {
    return advertisementEnabled && interstitialController.HasInterstitialAd();
  }
  bool HasRewardInterstitialAd() const {
    return advertisementEnabled && interstitialController.HasRewardAd();
  }
  /// None when no ad plays or is about to.
  std::optional<AdInfo> ShowInterstitialAd();

  void RequestBanner();
  bool HasBanner() const { return advertisementEnabled && bannerController.HasBanner(); }
  std::optional<AdInfo> ShowBanner();
  void HideBanner();

  Event<> OnInterstitialAdRequestComplete, OnInterstitialAdRequestFailed;
  Event<> OnInterstitialAdStarted, OnInterstitialRewardPending, OnInterstitialAdFinished,
      OnInterstitialAdFailed;
  Event<> OnBannerRequestComplete, OnBannerRequestFailed;
  Event<> OnBannerShown, OnBannerClosed, OnBannerShowningFailed;

 private:
  void Initialize();
  void ToggleInterstitialControllerEvents(bool on);
  void OnInterstitialStarted();
  void OnInterstitialFinished();

  void OnAdvertisementSettingsUpdated(bool adsEnabled);
  void UpdateAdvertisementModules();
  void DeactivateAdvertising();
  void DisposeModules();

  static inline Ref<KivoAdvertisement> instance;  // the one that was initialised
  static inline bool advertisementPermanentlyDisabled = false;

  InterstitialController interstitialController;
  BannerController bannerController;
  bool advertisementEnabled = false;
};

}  // namespace Kivo::Advertisement
