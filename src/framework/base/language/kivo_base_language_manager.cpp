/*
 * Keeps the translated texts of each module and answers lookups in them. The constructor fixes the
 * language; LoadModuleLanguage starts the file reader and stores the caller's callback, and
 * HandleOnFilesRead later stores the texts, runs that callback and raises the event. In English
 * nothing is loaded, so lookups give back the source text.
 */
#include "framework/base/language/kivo_base_language_manager.h"

#include <utility>

#include "framework/base/language/kivo_base_language_checker.h"
#include "framework/base/logging/kivo_logger.h"

namespace Kivo::Base {

namespace {

const std::string kLogTag = KivoLogger::Tag("magenta", "KivoBaseLanguageManager");

void LogMessage(std::string_view message) { KivoLogger::Log(kLogTag, message); }

}  // namespace

KivoBaseLanguageManager& KivoBaseLanguageManager::Instance() {
  static KivoBaseLanguageManager instance;
  return instance;
}

KivoBaseLanguageManager::KivoBaseLanguageManager() {
  LogMessage("Initializing");
  language = KivoBaseLanguageChecker::GetLanguage();
  LogMessage(fmt::format("Language is set to {}", EnumName(language)));
}

bool KivoBaseLanguageManager::LoadModuleLanguage(const std::string& moduleKey,
                                                 std::function<void()> onComplete, const Tracked* owner) {
  LogMessage("Loading language files for module with key " + moduleKey);
  if (IsModuleLanguageLoaded(moduleKey) || !IsLanguageLocalizable()) {
    if (onComplete) onComplete();
    return IsLanguageLocalizable();
  }

  if (!languageFileReader.IsReadingLanguageFile(moduleKey)) {
    languageFileReader.ReadLanguageFile(moduleKey, language,
                                        std::bind_front(&KivoBaseLanguageManager::HandleOnFilesRead, this));
  }
  // Stored after the read has started, which is in time because the reader completes in a later
  // frame.
  languageLoadCallbackLookup[moduleKey] = {std::move(onComplete), owner};
  return true;
}

std::string KivoBaseLanguageManager::GetModuleLocalizedText(std::string_view moduleKey, std::string_view text,
                                                            bool isCustom) const {
  if (const LanguageDictionary* dictionary = GetModuleLoaclizations(moduleKey, isCustom)) {
    if (const auto entry = dictionary->find(text); entry != dictionary->end()) return entry->second;
  }
  return std::string(text);
}

const LanguageDictionary* KivoBaseLanguageManager::GetModuleLoaclizations(std::string_view moduleKey,
                                                                          bool isCustom) const {
  const auto module = modules.find(moduleKey);
  if (module == modules.end()) return nullptr;
  // Points into the map, whose entries stay in place as other modules are added.
  return isCustom ? &module->second.custom : &module->second.main;
}

void KivoBaseLanguageManager::HandleOnFilesRead(const std::string& moduleKey, ModuleLanguage texts) {
  LogMessage("Language files loaded for module with key " + moduleKey);
  // Stored first, so that the callback and the listeners already find the module loaded.
  modules[moduleKey] = std::move(texts);
  // Takes the callback out of the map before calling it, so that it runs once and does not depend
  // on an entry that may change meanwhile.
  const Callback waiting = std::exchange(languageLoadCallbackLookup[moduleKey], {});
  if (waiting.call && !waiting.owner.Expired()) waiting.call();
  OnModuleLanguageLoaded.Raise(moduleKey);
}

}  // namespace Kivo::Base
