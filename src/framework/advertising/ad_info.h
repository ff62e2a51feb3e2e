#pragma once

#include <string>

#include "engine/core/enum_names.h"

namespace Kivo::Advertisement {

/// The names are those of the remote priority lists, which may also give the numbers.
enum class AdSDKType { None = 0, VideoAds = 1, AdMob = 10, SuperAwesome = 20 };
BOOST_DESCRIBE_ENUM(AdSDKType, None, VideoAds, AdMob, SuperAwesome)

BOOST_DEFINE_ENUM_CLASS(InterstitialType, Normal, Reward)

/// The name, or the number of a value that has none.
inline std::string NameOf(AdSDKType network) {
  const std::string_view name = EnumName(network);
  return name.empty() ? std::to_string(static_cast<int>(network)) : std::string(name);
}

/// The record of a ready or playing ad.
class AdInfo {
 public:
  AdInfo(std::string publisher, std::string_view type) : adPublisher(std::move(publisher)), adType(type) {}

  const std::string& AdPublisher() const { return adPublisher; }
  /// "Normal", "Reward" or "Banner".
  const std::string& AdType() const { return adType; }
  std::string GetDebugString() const { return "Publisher : " + adPublisher + " - " + adType; }

 private:
  std::string adPublisher, adType;
};

}  // namespace Kivo::Advertisement
