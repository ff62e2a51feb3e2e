#pragma once

#include <array>
#include <memory>
#include <optional>

#include "engine/core/event.h"
#include "framework/advertising/helpers/kivo_ad_invoke_helper.h"
#include "framework/advertising/networks/interstitial_manager.h"
#include "platform/ads/super_awesome_sdk.h"

namespace Kivo::Advertisement {

/// Tells when the player has come back to the app.
class SuperAwesomeInterstialHelper : public Component {
 public:
  static SuperAwesomeInterstialHelper& CreateInstance();

  Event<> OnApplicationFocused;

 private:
  void OnApplicationPause(bool paused) override;
};

/// Marks a level that is set up for the network.
class SuperAwesomeManagerLoader : public Component {};

/// Normal interstitials from the first of three placements that has one, and reward ads from the first of
/// them, which is the video.
class SuperAwesomeInterstitialManager : public InterstitialManager {
 public:
  SuperAwesomeInterstitialManager() : InterstitialManager(AdSDKType::SuperAwesome) {}

  void Initialize() override;
  void Dispose() override;
  void ShowInterstitial(InterstitialType type) override;
  void RequestInterstitial(InterstitialType type) override;
  bool HasAd(InterstitialType type) const override { return LoadedPlacement(type).has_value(); }

 private:
  void SetAdvertisementIDs();
  SuperAwesomeAds& AdsOf(int placement) const {
    return placement == videoAdID ? *videoAds : *interstitialAds;
  }
  std::optional<int> LoadedPlacement(InterstitialType type) const;
  void RequestAdFromPriorityList(std::size_t index);

  void SetCallbackForAds(int placement, SuperAwesomeEvent event);
  void HandleAdLoaded();
  void HandleAdFailedToLoad();
  void HandleAdShown();
  /// Also ends an ad whose close the network has not reported when the player is back in the app.
  void HandleAdClosed();

  std::unique_ptr<SuperAwesomeAds> interstitialAds, videoAds;
  int videoAdID = 0;
  /// The video, the interstitial for this orientation, and that for the other.
  std::array<int, 3> adIDPriorityList{};

  std::optional<InterstitialType> requestedType;  // while a request runs
  std::size_t currentAdIDRequestIndex = 0;
  KivoAdTimer timeOut;

  InterstitialType lastInterstitialTypePlayed = InterstitialType::Normal;
  bool isShowingAd = false;
  Ref<SuperAwesomeInterstialHelper> saInterstialHelper;
};

}  // namespace Kivo::Advertisement
