#pragma once

#include <string>
#include <string_view>

#include "framework/base/language/kivo_base_language.h"

namespace Kivo::Base {

/// Finds the app's language from the device's.
class KivoBaseLanguageChecker {
 public:
  /// Detects afresh. `English` for a language that the app lacks.
  static KivoBaseLanguage GetLanguage();

  /// The English name of the system's language, in lower case.
  static std::string GetSystemLanguageString();
  static bool IsLocaleChineseTraditional();
  static KivoBaseLanguage DetermineEnglishType();
  static KivoBaseLanguage ParseLanguageString(std::string_view languageString);
  static std::string GetLocaleString() { return GetAndroidLocaleString(); }

  /// What the locale itself says, in Android's form on every system. Empty, and logged, when it says nothing.
  static std::string GetAndroidLanguageString();
  static std::string GetAndroidLocaleString();
};

}  // namespace Kivo::Base
