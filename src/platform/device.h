#pragma once

#include <optional>
#include <string>
#include <string_view>

/// What is known of the device. The defaults describe a desktop; whoever starts the app sets what
/// differs, before anything asks.
struct Device {
  enum class System { Desktop, Android, IOS };

  static inline System system = System::Desktop;
  static inline std::string systemVersion;  // such as "10.3.1"
  static inline int apiLevel = 33;          // Android's; other systems count as recent
  static inline std::string model = "Desktop";
  static inline float dpi = 96;
  static inline bool autorotatesToLandscape = false;  // on a phone or tablet
  /// Language, underscore, country and further parts: "de_AT", "zh_CN_#Hans".
  static inline std::string locale = "en_US";

  /// None where the system offers no such thing.
  static inline std::optional<std::string> advertisingIdentifier, appGroupsFolder, searchAdsAttribution;
  static inline bool adTrackingAllowed = false;

  static bool IsAndroid() { return system == System::Android; }
  static bool IsIOS() { return system == System::IOS; }
  /// Compares dotted numbers part by part, so "10.10" is above "10.3".
  static bool SystemVersionIsAtLeast(std::string_view version);

  /// The English name of the locale's language: "German", "Chinese"; "Unknown" for a rare one.
  static std::string_view SystemLanguage();
  /// The same, but a rare language goes by its code.
  static std::string DisplayLanguage();

  /// Takes the locale from the environment's language settings, where there are any.
  static void DetectLocale();
};
