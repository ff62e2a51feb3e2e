#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"

/// One full-screen ad unit of the AdMob network. Destroying it ends its reports and its ad.
class AdMobAd {
 public:
  virtual ~AdMobAd() = default;

  virtual void Load() = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;

  Event<> OnLoaded, OnFailedToLoad, OnOpening, OnClosed;
  /// From a rewarded video only.
  Event<> OnRewarded;
};

/// What we use of the AdMob network.
class AdMobSdk {
 public:
  static std::unique_ptr<AdMobSdk> Initialize(const std::string& appId);
  virtual ~AdMobSdk() = default;

  /// Good for one ad.
  virtual std::unique_ptr<AdMobAd> CreateInterstitial(const std::string& adUnitId) = 0;
  /// Can be loaded again after each ad.
  virtual std::unique_ptr<AdMobAd> CreateRewardedVideo(const std::string& adUnitId) = 0;
};
