/*
 * Settles the ad timings from three sources: the defaults in the struct, the preferences cached by
 * an earlier run, and the remote settings. The constructor applies the cache; IsLoaded then either
 * reads the remote values at once or waits for the service's update event.
 */
#include "game/shell/ads/ads_remote_settings_time_data.h"

#include "engine/core/log.h"
#include "engine/core/record_fields.h"
#include "engine/io/preferences.h"
#include "platform/remote_settings.h"

namespace {

std::string RemoteKey(std::string_view timing) { return fmt::format("Ads{}", timing); }
std::string CacheKey(std::string_view timing) { return fmt::format("Cached{}", timing); }

}  // namespace

bool AdsRemoteSettingsTimeDataHandler::IsLoaded() {
  // This one key stands for the whole set.
  if (!RemoteSettings::HasKey(RemoteKey("InterstitialCoolDownTime"))) {
    RemoteSettings::OnUpdated.Subscribe(this,
                                        &AdsRemoteSettingsTimeDataHandler::GetTimeDataFromRemoteSettings);
    return false;
  }
  GetTimeDataFromRemoteSettings();
  return true;
}

void AdsRemoteSettingsTimeDataHandler::LoadCachedRemoteSettingsTimeData() {
  ForEachField(currentSettingsTimeData, [](std::string_view timing, float& seconds) {
    // The present value is the fallback, so a timing that was never cached keeps its default.
    seconds = Preferences::GetFloat(CacheKey(timing), seconds);
  });
  Log::Info("AdsRemoteSettings LoadCachedRemoteSettingsTimeData {}", WriteData(currentSettingsTimeData));
}

void AdsRemoteSettingsTimeDataHandler::GetTimeDataFromRemoteSettings() {
  // Later updates in the same run are thereby ignored.
  RemoteSettings::OnUpdated.UnsubscribeAll(this);
  // Back to the defaults first, so that a timing the service lacks does not keep its cached value:
  // BannerLifeTime cached as 60 becomes 90 again.
  currentSettingsTimeData = {};
  ForEachField(currentSettingsTimeData, [](std::string_view timing, float& seconds) {
    seconds = RemoteSettings::GetFloat(RemoteKey(timing), seconds);
  });
  CacheRemoteSettingsTimeData(currentSettingsTimeData);
  OnRemoteSettingsLoaded.Raise(currentSettingsTimeData);
}

void AdsRemoteSettingsTimeDataHandler::CacheRemoteSettingsTimeData(
    const AdsRemoteSettingsTimeData& timeData) {
  ForEachField(timeData, [](std::string_view timing, float seconds) {
    Preferences::SetFloat(CacheKey(timing), seconds);
  });
  Log::Info("AdsRemoteSettings CachedRemoteSettingsTimeData {}", WriteData(timeData));
}
