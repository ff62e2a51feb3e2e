/*
 * Combines the packaged ad ids with the remote answer about ads and turns that answer into two
 * ordered lists of networks. `LoadSettings` first puts the packaged and cached values in place,
 * then listens for the remote answer, which replaces the cached one if its API version and its
 * text are acceptable. Either way the listeners of `OnSettingsUpdated` hear the value now in
 * force. All state is static and shared by the whole program.
 */
#include "framework/advertising/settings/kivo_advertisement_settings.h"

#include <algorithm>
#include <charconv>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/io/preferences.h"
#include "framework/advertising/helpers/kivo_ad_logger.h"
#include "framework/advertising/kivo_advertisement.h"
#include "framework/advertising/settings/kivo_ad_remote_settings_handler.h"
#include "framework/advertising/settings/kivo_ads_consts.h"
#include "framework/base/data/known_fields.h"

namespace Kivo::Advertisement {

namespace {

constexpr char kCachedRemoteSettingsPrefsID[] = "CachedRemoteSettings";

void LogMessage(std::string_view message) { KivoAdLogger::LogMessage("KivoAdvertisementSettings", message); }

KivoAdsRuntimeData ReadRuntimeData() {
  const std::string file = KivoAdsConsts::KivoAdsRuntimeDataFileName + ".json";
  try {
    const auto text = Resources::ReadBytes(file);
    // Thrown so that a missing resource ends in the same log line and the same defaults as an
    // unreadable one.
    if (!text) throw ContentError("there is no such resource");
    return Base::ParseKnownFields<KivoAdsRuntimeData>(*text);
  } catch (const ContentError& error) {
    Log::Error("{}: {}", file, error.what());
    return {};
  }
}

std::optional<KivoAdsRemoteSettings> ParseSettings(std::string_view text) {
  try {
    // The root is checked because a text can be valid JSON and still be no settings, such as `[]`.
    // That gives none here, as a parse error does.
    if (DataFile::Parse(text).Root().IsObject()) return Base::ParseKnownFields<KivoAdsRemoteSettings>(text);
  } catch (const ContentError& error) {
    Log::Warning("Ad settings: {}", error.what());
  }
  return std::nullopt;
}

/// A name in exact case, or any whole number.
std::optional<AdSDKType> ParseNetwork(std::string_view entry) {
  int number = 0;
  const auto [end, error] = std::from_chars(entry.data(), entry.data() + entry.size(), number);
  // The number counts only if it fills the whole entry: "3" becomes the value 3, while "3x" stops
  // early and is tried as a name.
  if (error == std::errc() && end == entry.data() + entry.size()) return static_cast<AdSDKType>(number);
  return ParseEnum<AdSDKType>(entry);
}

std::vector<AdSDKType> GetSDKPriorityList(const std::vector<std::string>& entries) {
  std::vector<AdSDKType> networks;
  for (const std::string& entry : entries) {
    const auto network = ParseNetwork(Trim(entry));
    if (!network) {
      // An unknown entry is skipped, and the ones after it move up. From "1", "?", " 1" and "2"
      // the list becomes 1, 2, since the second 1 is a duplicate once trimmed.
      LogMessage(fmt::format("Error Parsing string: {} to type AdSDKType", entry));
    } else if (std::ranges::count(networks, *network) == 0) {
      LogMessage(fmt::format("Adding {} to interstitial priority list at {}", entry, networks.size()));
      networks.push_back(*network);
    }
  }
  return networks;
}

}  // namespace

void KivoAdvertisementSettings::LoadSettings() {
  runtimeData = ReadRuntimeData();
  LoadCachedSettings();
  // Comes after the cached settings are in place, as the handler reads `currentSettings` even when
  // it rejects the answer, and before `IsLoaded`, which may report the answer at once.
  KivoAdRemoteSettingsHandler::OnRemoteSettingsLoaded.Subscribe(&OnRemoteSettingsLoaded);
  // In this case the handler has already raised `OnSettingsUpdated`, so raising it here would
  // announce the settings twice.
  if (KivoAdRemoteSettingsHandler::IsLoaded()) return;
  LogMessage(" using Cached Settings");
  OnSettingsUpdated.Raise(currentSettings->adsEnabled);
}

void KivoAdvertisementSettings::LoadCachedSettings() {
  if (!Preferences::HasKey(kCachedRemoteSettingsPrefsID)) {
    Preferences::SetString(kCachedRemoteSettingsPrefsID, WriteData(KivoAdsRemoteSettings()));
  }
  const std::string text = Preferences::GetString(kCachedRemoteSettingsPrefsID);
  currentSettings = ParseSettings(text).value_or(KivoAdsRemoteSettings());
  LogMessage("Loading Cached settings:\n" + text);
  UpdateGeneralInterstitialSettingsPriorityList();
}

void KivoAdvertisementSettings::OnRemoteSettingsLoaded(const std::string& text, int apiVersion) {
  // One answer is enough for a run, and a second `LoadSettings` can subscribe again without
  // doubling the handler.
  KivoAdRemoteSettingsHandler::OnRemoteSettingsLoaded.Unsubscribe(&OnRemoteSettingsLoaded);
  LogMessage("Remote Settings String Received:\n" + text);
  if (apiVersion != KivoAdvertisement::APIVersion) {
    LogMessage(fmt::format("Received settings for different API version\nCurrent API: {} Target API: {}",
                           KivoAdvertisement::APIVersion, apiVersion));
  } else if (auto settings = ParseSettings(text)) {
    LogMessage(fmt::format("Using Remote Settings version for APIVersion: {}", apiVersion));
    currentSettings = std::move(settings);
    // The received text is stored as it came, and only after it has been parsed, so a broken
    // answer never replaces a good cached one.
    Preferences::SetString(kCachedRemoteSettingsPrefsID, text);
    UpdateGeneralInterstitialSettingsPriorityList();
  } else {
    LogMessage("Received broken settings from Remote Settings\n" + text);
  }
  OnSettingsUpdated.Raise(currentSettings->adsEnabled);
}

// Must follow every change of `currentSettings`, which has to hold a value here. Both lists are
// built anew, so nothing of the former answer remains.
void KivoAdvertisementSettings::UpdateGeneralInterstitialSettingsPriorityList() {
  interstitialSDKPriorityList = GetSDKPriorityList(currentSettings->interstitialSDKPriorityArray);
  bannerSDKPriorityList = GetSDKPriorityList(currentSettings->bannerSDKPriorityArray);
}

}  // namespace Kivo::Advertisement
