#include "framework/base/rateus/kivo_rate_us.h"

#include "engine/core/log.h"
#include "platform/device.h"
#include "platform/native_review.h"
#include "platform/url_opener.h"

namespace Kivo::Base {

bool KivoBaseVersionChecker::IsEqualOrHigheriOSVersionThan(std::string_view targetVersion) {
  return Device::IsIOS() && Device::SystemVersionIsAtLeast(targetVersion);
}

void KivoRateUs::ShowRateUsOrRequestReviewPopup(const std::string& url) {
  Log::Info("RATEUS URL: {}", url);
  if (KivoBaseVersionChecker::IsEqualOrHigheriOSVersionThan("10.3")) {
    RequestNativeRateUsPopup();
    Log::Info("RATEUS: NATIVE!{}", url);
  } else {
    UrlOpener::Open(url);
    Log::Info("RATEUS: NORMAL!{}", url);
  }
}

void KivoRateUs::RequestNativeRateUsPopup() { NativeReview::Request(); }

}  // namespace Kivo::Base
