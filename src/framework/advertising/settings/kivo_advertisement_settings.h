#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "framework/advertising/ad_info.h"
#include "framework/advertising/settings/kivo_ads_remote_settings.h"
#include "framework/advertising/settings/kivo_ads_runtime_data.h"

namespace Kivo::Advertisement {

/// The packaged ids, and the remote answer that says whether ads are on and which networks come first. The
/// last accepted answer is cached, so a run without one behaves like the run before.
class KivoAdvertisementSettings {
 public:
  /// Whether ads are on. Raised within `LoadSettings`, and once more if the remote answer comes later.
  static inline Event<bool> OnSettingsUpdated;

  /// What is missing or unreadable is logged and leaves the defaults: no ids, and ads off.
  static void LoadSettings();

  static const KivoAdsRuntimeData& RuntimeData() { return runtimeData; }
  /// No value is listed twice, but a value may name no network.
  static const std::vector<AdSDKType>& InterstitialSDKPriorityList() { return interstitialSDKPriorityList; }
  static const std::vector<AdSDKType>& BannerSDKPriorityList() { return bannerSDKPriorityList; }
  /// Empty before the first load.
  static std::string GetCurrentAdsRSSegment() {
    return currentSettings ? currentSettings->segmentNameName : "";
  }

  /// The cached answer is meant to survive a reset of the game, so there is nothing to delete.
  static void DeleteAdvertisementPlayPrefs() {}

 private:
  static void LoadCachedSettings();
  static void OnRemoteSettingsLoaded(const std::string& text, int apiVersion);
  static void UpdateGeneralInterstitialSettingsPriorityList();

  static inline KivoAdsRuntimeData runtimeData;
  static inline std::optional<KivoAdsRemoteSettings> currentSettings;
  static inline std::vector<AdSDKType> interstitialSDKPriorityList, bannerSDKPriorityList;
};

}  // namespace Kivo::Advertisement
