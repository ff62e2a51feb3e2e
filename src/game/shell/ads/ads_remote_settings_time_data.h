#pragma once

#include <boost/describe/class.hpp>

#include "engine/core/event.h"

/// The timings of the ads, in seconds of game time.
struct AdsRemoteSettingsTimeData {
  float InterstitialCoolDownTime = 300;  // from one that was shown to the next attempt
  float BannerLifeTime = 90;             // a period of banners
  float BannerCoolDownTime = 180;        // the pause after it
  float BannerRotationTime = 30;         // from one banner to the next
};
BOOST_DESCRIBE_STRUCT(AdsRemoteSettingsTimeData, (),
                      (InterstitialCoolDownTime, BannerLifeTime, BannerCoolDownTime, BannerRotationTime))

/// Takes the timings from the remote settings, once a run, and caches them for the next. A timing's remote
/// key is its name after "Ads", and its preference its name after "Cached".
class AdsRemoteSettingsTimeDataHandler : public Tracked {
 public:
  AdsRemoteSettingsTimeDataHandler() { LoadCachedRemoteSettingsTimeData(); }

  Event<const AdsRemoteSettingsTimeData&> OnRemoteSettingsLoaded;

  /// True when the remote values were there and are now in force. Otherwise they come with the service's
  /// next update.
  bool IsLoaded();
  const AdsRemoteSettingsTimeData& GetCurrentRemoteSettingsTimeData() const {
    return currentSettingsTimeData;
  }

 private:
  void LoadCachedRemoteSettingsTimeData();
  void GetTimeDataFromRemoteSettings();
  static void CacheRemoteSettingsTimeData(const AdsRemoteSettingsTimeData& timeData);

  AdsRemoteSettingsTimeData currentSettingsTimeData;
};
