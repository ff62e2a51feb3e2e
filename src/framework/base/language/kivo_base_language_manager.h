#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "framework/base/language/kivo_base_language_file_reader.h"

namespace Kivo::Base {

/// Translates each module's texts into the device's language, which is detected once.
class KivoBaseLanguageManager {
 public:
  static KivoBaseLanguageManager& Instance();

  /// Raised with the module's key, after the callback of its load. Never in English.
  Event<const std::string&> OnModuleLanguageLoaded;

  KivoBaseLanguage Language() const { return language; }
  bool IsLanguageLocalizable() const { return language != KivoBaseLanguage::English; }

  /// Calls `onComplete` at once in English or for a loaded module, and otherwise when the files are in, if
  /// `owner` still lives. A second request during a load replaces the first one's callback. Gives
  /// `IsLanguageLocalizable`.
  bool LoadModuleLanguage(const std::string& moduleKey, std::function<void()> onComplete = {},
                          const Tracked* owner = nullptr);
  bool IsModuleLanguageLoaded(std::string_view moduleKey) const { return modules.contains(moduleKey); }

  /// `text` itself when there is no translation. Neither dictionary stands in for the other.
  std::string GetModuleLocalizedText(std::string_view moduleKey, std::string_view text,
                                     bool isCustom = false) const;
  /// Null until the module is loaded.
  const LanguageDictionary* GetModuleLoaclizations(std::string_view moduleKey, bool isCustom) const;

 private:
  struct Callback {
    std::function<void()> call;
    Ref<const Tracked> owner;
  };

  KivoBaseLanguageManager();

  void HandleOnFilesRead(const std::string& moduleKey, ModuleLanguage texts);

  KivoBaseLanguage language;
  std::map<std::string, ModuleLanguage, std::less<>> modules;
  std::map<std::string, Callback> languageLoadCallbackLookup;
  KivoBaseLanguageFileReader languageFileReader;
};

}  // namespace Kivo::Base
