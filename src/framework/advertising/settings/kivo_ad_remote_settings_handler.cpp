/*
 * Passes the remote ad settings and their API version to listeners, at once if they are present or
 * else on the next update.
 */
#include "framework/advertising/settings/kivo_ad_remote_settings_handler.h"

#include "platform/remote_settings.h"

namespace Kivo::Advertisement {

namespace {

constexpr char kRSAdSettingsKey[] = "AdsSettings";
constexpr char kRSAdsAPIVersionKey[] = "AdsAPIVersion";

}  // namespace

// More than a query: on true the listeners have already been called, so they must subscribe
// beforehand.
bool KivoAdRemoteSettingsHandler::IsLoaded() {
  if (!RemoteSettings::HasKey(kRSAdSettingsKey)) {
    RemoteSettings::OnUpdated.Subscribe(&GetInfoFromRemoteSettings);
    return false;
  }
  GetInfoFromRemoteSettings();
  return true;
}

void KivoAdRemoteSettingsHandler::GetInfoFromRemoteSettings() {
  // Makes the subscription serve for one update only.
  RemoteSettings::OnUpdated.Unsubscribe(&GetInfoFromRemoteSettings);
  OnRemoteSettingsLoaded.Raise(RemoteSettings::GetString(kRSAdSettingsKey),
                               RemoteSettings::GetInt(kRSAdsAPIVersionKey));
}

}  // namespace Kivo::Advertisement
