/*
 * Answers questions about the device by parsing the text values held in Device. Both language
 * queries start from the code at the front of the locale, and version checks compare lists of
 * numbers. DetectLocale has to run before the language is asked for, or the earlier locale is
 * used.
 */
#include "platform/device.h"

#include <charconv>
#include <cstdlib>
#include <utility>
#include <vector>

#include "engine/core/text.h"

namespace {

// The keys are lower-case, as LanguageCode returns them; nb and nn share a name.
constexpr std::pair<std::string_view, std::string_view> kLanguageNames[] = {
    {"af", "Afrikaans"}, {"ar", "Arabic"},   {"be", "Belarusian"}, {"bg", "Bulgarian"},  {"ca", "Catalan"},
    {"cs", "Czech"},     {"da", "Danish"},   {"de", "German"},     {"el", "Greek"},      {"en", "English"},
    {"es", "Spanish"},   {"et", "Estonian"}, {"eu", "Basque"},     {"fi", "Finnish"},    {"fo", "Faroese"},
    {"fr", "French"},    {"he", "Hebrew"},   {"hu", "Hungarian"},  {"id", "Indonesian"}, {"is", "Icelandic"},
    {"it", "Italian"},   {"ja", "Japanese"}, {"ko", "Korean"},     {"lt", "Lithuanian"}, {"lv", "Latvian"},
    {"nb", "Norwegian"}, {"nl", "Dutch"},    {"nn", "Norwegian"},  {"pl", "Polish"},     {"pt", "Portuguese"},
    {"ro", "Romanian"},  {"ru", "Russian"},  {"sk", "Slovak"},     {"sl", "Slovenian"},  {"sv", "Swedish"},
    {"th", "Thai"},      {"tr", "Turkish"},  {"uk", "Ukrainian"},  {"vi", "Vietnamese"}, {"zh", "Chinese"},
};

std::string LanguageCode(std::string_view locale) {
  // "pt-BR" and "pt_BR" both give "pt"; without a separator the whole text is taken.
  return ToLower(locale.substr(0, locale.find_first_of("_-")));
}

/// Without closing zeros, so that "10.3" equals "10.3.0".
std::vector<int> VersionNumbers(std::string_view version) {
  std::vector<int> numbers;
  for (const std::string_view part : Split(version, '.')) {
    // The new element starts at 0 and stays so when the part holds no number or one too large for
    // an int; "3b" counts as 3.
    std::from_chars(part.data(), part.data() + part.size(), numbers.emplace_back());
  }
  while (!numbers.empty() && numbers.back() == 0) numbers.pop_back();
  return numbers;
}

}  // namespace

bool Device::SystemVersionIsAtLeast(std::string_view version) {
  // Vectors compare element by element, and a mere beginning is the lesser: {10} is below {10, 3}.
  return VersionNumbers(systemVersion) >= VersionNumbers(version);
}

std::string_view Device::SystemLanguage() {
  const std::string code = LanguageCode(locale);
  for (const auto& [known, name] : kLanguageNames) {
    if (known == code) return name;
  }
  return "Unknown";
}

std::string Device::DisplayLanguage() {
  const std::string_view name = SystemLanguage();
  // A locale of "ga_IE" is not in the table and gives "ga".
  return name == "Unknown" ? LanguageCode(locale) : std::string(name);
}

void Device::DetectLocale() {
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    const std::string_view setting = value;  // "de_AT.UTF-8@euro", or a list with colons
    const std::string_view name = setting.substr(0, setting.find_first_of(".@:"));
    // "C" and "POSIX" name no language, so the locale keeps its value. The search ends all the
    // same: the first variable with a value decides.
    if (name != "C" && name != "POSIX") locale = name;
    return;
  }
}
