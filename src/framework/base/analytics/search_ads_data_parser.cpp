/*
 * Turns the attribution JSON into a struct whose member names cannot contain the hyphens and dots
 * of the original keys. The text is parsed, written out with renamed keys, and parsed again to
 * fill the fields.
 */
#include "framework/base/analytics/search_ads_data_parser.h"

#include "engine/core/text.h"
#include "framework/base/data/known_fields.h"
#include "framework/base/logging/kivo_logger.h"

namespace Kivo::Base {

namespace {

constexpr std::string_view kVersion3_1 = "Version3_1";

/// The JSON with "_" for each "-" and "." in its keys.
std::string WithFieldNames(const Data& data) {
  // Ends the recursion. An array is copied whole, so keys of objects inside it are not renamed.
  if (!data.IsObject()) return data.Dump();
  std::string members;
  for (const auto& [key, value] : data.Members()) {
    const std::string name = ReplaceAll(ReplaceAll(key, "-", "_"), ".", "_");
    // {"Version3.1":{"iad-keyword":"x"}} becomes {"Version3_1":{"iad_keyword":"x"}}. `WriteData`
    // puts the quotes around the key.
    members += fmt::format("{}{}:{}", members.empty() ? "" : ",", WriteData(name), WithFieldNames(value));
  }
  return fmt::format("{{{}}}", members);
}

}  // namespace

std::optional<SearchAdsData> SearchAdsDataParser::ConvertSearchAdsJSONDataToSearchAdsData(
    std::string_view json) {
  try {
    const std::string renamed = WithFieldNames(DataFile::Parse(json).Root());
    KivoLogger::Log(renamed);
    const DataFile file = DataFile::Parse(renamed);
    if (!file.Root().Has(kVersion3_1)) return std::nullopt;
    ReadKnownFields(file.Root()[kVersion3_1], searchAdsData.Version3_1);
    return searchAdsData;
  } catch (const ContentError& error) {
    KivoLogger::Log(error.what());
    return std::nullopt;
  }
}

}  // namespace Kivo::Base
