#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "framework/base/analytics/search_ads_data_parser.h"

namespace Kivo::Base {

/// Remembers which campaign of the iOS store led to the installation, and whether that was passed on.
class SearchAdsAttribution : public Component {
 public:
  static void Describe(Type<SearchAdsAttribution>& type) {
    type.Method("OnReceivedSearchAdsAttribution", &SearchAdsAttribution::OnReceivedSearchAdsAttribution);
  }

  static SearchAdsAttribution& Instance();

  /// None until a readable attribution has arrived.
  static const std::optional<SearchAdsData>& Data() { return data; }
  /// As of the last `CheckSearchAdsLocalDataStatus`.
  static bool IsSearchAdsDataBeenSend() { return isSearchAdsDataBeenSend; }

  /// Only iOS ever answers.
  static void RequestSearchAdsAttributionData();
  static void SearchAdsDataBeenSend();

  void OnReceivedSearchAdsAttribution(const std::string& attribution);
  void CheckSearchAdsLocalDataStatus();

 private:
  static inline std::optional<SearchAdsData> data;
  static inline bool isSearchAdsDataBeenSend = false;

  SearchAdsDataParser searchAdsDataParser;
  std::string attributionJSONdata;  // as last read from the preferences
};

}  // namespace Kivo::Base
