#pragma once

#include <boost/describe/class.hpp>
#include <string>
#include <vector>

namespace Kivo::Advertisement {

/// The JSON text under the remote settings' key "AdsSettings".
struct KivoAdsRemoteSettings {
  std::string segmentNameName = "All";  // the audience that the answer was made for
  bool adsEnabled = false;
  /// The networks, in the order to try them.
  std::vector<std::string> interstitialSDKPriorityArray, bannerSDKPriorityArray;
};
BOOST_DESCRIBE_STRUCT(KivoAdsRemoteSettings, (),
                      (segmentNameName, adsEnabled, interstitialSDKPriorityArray, bannerSDKPriorityArray))

}  // namespace Kivo::Advertisement
