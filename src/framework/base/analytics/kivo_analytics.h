#pragma once

#include <string>
#include <string_view>

#include "platform/analytics_sink.h"

namespace Kivo::Base {

struct KivoAnalyticsEvents {
  static constexpr std::string_view ParentsLockShow = "Lock_Show";
  static constexpr std::string_view ParentsLockSuccess = "Lock_Success";
  static constexpr std::string_view ParentsLockFail = "Lock_Fail";
  static constexpr std::string_view ParentsLockClose = "Lock_Close";
  static constexpr std::string_view InterstitialLoad = "Interstitial_Load";
};

/// The framework's one door to usage analytics. Events are dropped until a launch has found their service
/// enabled in the runtime data.
class KivoAnalytics {
 public:
  using Parameters = AnalyticsSink::Parameters;

  static void Initialize();

  static void LogEvent(std::string_view name, const Parameters& parameters = {});
  static void StartTimedEvent(std::string_view name, const Parameters& parameters = {});
  static void StopTimedEvent(std::string_view name, const Parameters& parameters = {});

  /// The secondary service is only the log.
  static void LogSecondaryEvent(std::string_view eventName, const Parameters& attributes = {});

  /// "a=1 b=2 ".
  static std::string DictToString(const Parameters& parameters);
};

}  // namespace Kivo::Base
