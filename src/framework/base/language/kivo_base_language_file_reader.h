#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/routine.h"
#include "framework/base/language/kivo_base_language.h"

namespace Kivo::Base {

/// From source text to translation.
using LanguageDictionary = std::map<std::string, std::string, std::less<>>;

/// What a module's two files of one language hold.
struct ModuleLanguage {
  LanguageDictionary main, custom;
};

/// Reads and parses a module's ".po" files on a worker thread.
class KivoBaseLanguageFileReader : public Tracked {
 public:
  using Completion = std::function<void(const std::string& moduleKey, ModuleLanguage)>;

  /// `onComplete` always comes, on the main thread in a later frame. Without a main file both
  /// dictionaries are empty.
  void ReadLanguageFile(const std::string& moduleKey, KivoBaseLanguage language, Completion onComplete);
  bool IsReadingLanguageFile(const std::string& moduleKey) const { return reading.contains(moduleKey); }

  /// Such as "KivoBase/Language/GermanCustom.po".
  static std::string GetLanguageFilePath(std::string_view moduleKey, KivoBaseLanguage language,
                                         bool isCustom);

  /// Takes only entries of one `msgid` line directly followed by one `msgstr` line, and unescapes nothing.
  /// Malformed, untranslated and repeated entries are skipped.
  static void ParseLanguageText(std::string_view languageText, LanguageDictionary& languageDictionary);

 private:
  Routine Read(std::string moduleKey, KivoBaseLanguage language, Completion onComplete);

  std::set<std::string> reading;
};

}  // namespace Kivo::Base
