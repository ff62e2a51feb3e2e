/*
 * Maps the device's language name and locale to one of the app's languages. GetLanguage takes the
 * lower-case name, splits Chinese and English into variants by the locale, and matches other names
 * against the enumerators. A name that matches nothing falls back to English.
 */
#include "framework/base/language/kivo_base_language_checker.h"

#include <algorithm>

#include "engine/core/text.h"
#include "framework/base/logging/kivo_logger.h"
#include "platform/device.h"

namespace Kivo::Base {

namespace {

const std::string kLogTag = KivoLogger::Tag("magenta", "KivoBaseLanguageChecker");

void LogMessage(std::string_view message) { KivoLogger::Log(kLogTag, message); }

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

bool EndsWithAny(std::string_view text, std::initializer_list<std::string_view> endings) {
  return std::ranges::any_of(endings, [&](std::string_view ending) { return text.ends_with(ending); });
}

}  // namespace

using enum KivoBaseLanguage;

KivoBaseLanguage KivoBaseLanguageChecker::GetLanguage() {
  const std::string name = GetSystemLanguageString();
  // Must come before ParseLanguageString: no enumerator is called just "Chinese", so that name
  // would end as English.
  if (Contains(name, "chinese")) return IsLocaleChineseTraditional() ? ChineseTraditional : ChineseSimplified;
  if (Contains(name, "english")) return DetermineEnglishType();
  return ParseLanguageString(name);
}

std::string KivoBaseLanguageChecker::GetSystemLanguageString() {
  std::string name(Device::SystemLanguage());
  // With "Unknown" and a locale whose display language is "Swedish", this gives "swedish", which
  // ParseLanguageString then matches.
  if (name == "Unknown") {
    name = GetAndroidLanguageString();
    if (name.empty()) name = "English";
    LogMessage("System language unknown. Setting language to: " + name + '\n');
  }
  return ToLower(name);
}

bool KivoBaseLanguageChecker::IsLocaleChineseTraditional() {
  const std::string locale = ToLower(GetLocaleString());
  // The script counts as well as the region, so "zh_Hant_MO" is traditional without "tw" or "hk".
  return Contains(locale, "tw") || Contains(locale, "hk") || Contains(locale, "hant");
}

KivoBaseLanguage KivoBaseLanguageChecker::DetermineEnglishType() {
  const std::string locale = ToLower(GetLocaleString());
  // Only the ending is compared, where the region stands: "en_NZ" gives EnglishAU, while "en_US",
  // a bare "en" or an empty locale gives English.
  if (EndsWithAny(locale, {"gb", "ie", "in", "za", "sg"})) return EnglishGB;
  if (EndsWithAny(locale, {"au", "nz"})) return EnglishAU;
  return English;
}

KivoBaseLanguage KivoBaseLanguageChecker::ParseLanguageString(std::string_view languageString) {
  const std::string wanted = ToLower(languageString);
  for (const KivoBaseLanguage language : kEnumValues<KivoBaseLanguage>) {
    if (ToLower(EnumName(language)) == wanted) return language;
  }
  LogMessage("Unable to parse language string. Setting language to: English\n");
  return English;
}

std::string KivoBaseLanguageChecker::GetAndroidLanguageString() {
  // An empty locale is only logged; GetSystemLanguageString turns an empty result into English.
  if (Device::locale.empty()) LogMessage("Unable to get Android language string.");
  return Device::DisplayLanguage();
}

std::string KivoBaseLanguageChecker::GetAndroidLocaleString() {
  if (Device::locale.empty()) LogMessage("Unable to get Android locale string.");
  return Device::locale;
}

}  // namespace Kivo::Base
