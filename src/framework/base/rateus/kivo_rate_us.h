#pragma once

#include <string>
#include <string_view>

namespace Kivo::Base {

struct KivoBaseVersionChecker {
  /// False on every system but iOS.
  static bool IsEqualOrHigheriOSVersionThan(std::string_view targetVersion);
};

/// Leads the user to rate the app.
struct KivoRateUs {
  /// Asks for the system's own prompt where there is one, and opens the store page `url` elsewhere.
  static void ShowRateUsOrRequestReviewPopup(const std::string& url);
  /// Does nothing on a system without such a prompt.
  static void RequestNativeRateUsPopup();
};

}  // namespace Kivo::Base
