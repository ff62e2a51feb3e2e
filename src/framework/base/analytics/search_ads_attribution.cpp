/*
 * Asks the platform for the search ads attribution, parses the reply and keeps its raw text in the
 * preferences. A second preference records that the data was passed on. The static getters see the
 * parsed reply at once, but the sent flag only after `CheckSearchAdsLocalDataStatus` has read it
 * back.
 */
#include "framework/base/analytics/search_ads_attribution.h"

#include "engine/io/preferences.h"
#include "engine/scene/scene.h"
#include "framework/base/logging/kivo_logger.h"
#include "platform/search_ads_service.h"

namespace Kivo::Base {

namespace {

constexpr std::string_view kSearchAdsDataKey = "SearchAdsDataKey";
constexpr std::string_view kSearchAdsDataHasBeenSend = "SearchAdsDataHasBeenSend";

}  // namespace

SearchAdsAttribution& SearchAdsAttribution::Instance() {
  static Ref<SearchAdsAttribution> instance;
  // The component is created on first use, and again if the reference has become empty.
  if (!instance) instance = &Scene::CreateLasting<SearchAdsAttribution>("SearchAdsAttribution");
  return *instance;
}

void SearchAdsAttribution::RequestSearchAdsAttributionData() {
  SearchAdsService::Request(
      &Instance(), std::bind_front(&SearchAdsAttribution::OnReceivedSearchAdsAttribution, &Instance()));
}

void SearchAdsAttribution::SearchAdsDataBeenSend() {
  // Just the presence of a text matters, as the check tests for a non-empty value.
  Preferences::SetString(kSearchAdsDataHasBeenSend, "SEARCH_ADS_DATA_HAS_BEEN_SEND");
}

void SearchAdsAttribution::OnReceivedSearchAdsAttribution(const std::string& attribution) {
  // A text that the parser rejects clears the data of an earlier one.
  data = searchAdsDataParser.ConvertSearchAdsJSONDataToSearchAdsData(attribution);
  Preferences::SetString(kSearchAdsDataKey, attribution);
  KivoLogger::Log("OnReceivedSearchAdsAttribution: " + attributionJSONdata);
}

void SearchAdsAttribution::CheckSearchAdsLocalDataStatus() {
  attributionJSONdata = Preferences::GetString(kSearchAdsDataKey);
  isSearchAdsDataBeenSend = !Preferences::GetString(kSearchAdsDataHasBeenSend).empty();
}

}  // namespace Kivo::Base
