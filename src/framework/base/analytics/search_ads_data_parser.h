#pragma once

#include <boost/describe/class.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace Kivo::Base {

/// The attribution format 3.1, with underscores for the hyphens of its keys.
struct Version3_1 {
  std::string iad_keyword, iad_adgroup_id, iad_campaign_id, iad_lineitem_id, iad_campaign_name, iad_org_name,
      iad_conversion_date, iad_creative_name, iad_creative_id, iad_click_date, iad_attribution,
      iad_adgroup_name, iad_lineitem_name;
};
BOOST_DESCRIBE_STRUCT(Version3_1, (),
                      (iad_keyword, iad_adgroup_id, iad_campaign_id, iad_lineitem_id, iad_campaign_name,
                       iad_org_name, iad_conversion_date, iad_creative_name, iad_creative_id, iad_click_date,
                       iad_attribution, iad_adgroup_name, iad_lineitem_name))

struct SearchAdsData {
  Kivo::Base::Version3_1 Version3_1;
};

class SearchAdsDataParser {
 public:
  /// None for a text that is unreadable or of another version. Fields that it lacks keep the values of
  /// the texts before it.
  std::optional<SearchAdsData> ConvertSearchAdsJSONDataToSearchAdsData(std::string_view json);

 private:
  SearchAdsData searchAdsData;
};

}  // namespace Kivo::Base
