/*
 * Loads a module's translations for one language without blocking the frame. ReadLanguageFile
 * marks the module as being read and starts Read, which finds the paths, parses both files on a
 * worker thread and checks once a frame whether that is done. The dictionaries then go to the
 * callback, and the mark is removed.
 */
#include "framework/base/language/kivo_base_language_file_reader.h"

#include <atomic>
#include <optional>
#include <thread>

#include "engine/core/text.h"
#include "engine/io/files.h"
#include "engine/io/resources.h"
#include "framework/base/tasks/kivo_base_task.h"

namespace Kivo::Base {

namespace {

constexpr std::string_view kPrefixMsgId = "msgid \"";
constexpr std::string_view kPrefixMsgStr = "msgstr \"";

/// What stands between the prefix and the line's last character.
std::optional<std::string_view> Quoted(std::string_view line, std::string_view prefix) {
  // A line of the prefix alone has no closing quote, and the length below would wrap around. For
  // msgid "Play", 12 characters less 7 and 1 leave the 4 of Play.
  if (!line.starts_with(prefix) || line.size() == prefix.size()) return std::nullopt;
  return line.substr(prefix.size(), line.size() - prefix.size() - 1);
}

LanguageDictionary ParseFile(const std::optional<std::string>& path) {
  LanguageDictionary dictionary;
  if (path) KivoBaseLanguageFileReader::ParseLanguageText(Files::Read(*path).value_or(""), dictionary);
  return dictionary;
}

}  // namespace

void KivoBaseLanguageFileReader::ReadLanguageFile(const std::string& moduleKey, KivoBaseLanguage language,
                                                  Completion onComplete) {
  reading.insert(moduleKey);
  KivoBaseTask(Read(moduleKey, language, std::move(onComplete)), false, this).Start();
}

std::string KivoBaseLanguageFileReader::GetLanguageFilePath(std::string_view moduleKey,
                                                            KivoBaseLanguage language, bool isCustom) {
  return fmt::format("{}/Language/{}{}.po", moduleKey, EnumName(language), isCustom ? "Custom" : "");
}

void KivoBaseLanguageFileReader::ParseLanguageText(std::string_view languageText,
                                                   LanguageDictionary& languageDictionary) {
  // The pairs go first: replacing each \r on its own would make two breaks of \r\n and put an
  // empty line between msgid and msgstr.
  const std::string text = ReplaceAll(ReplaceAll(languageText, "\r\n", "\n"), "\r", "\n");
  const auto lines = Split(text, '\n');
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    if (!lines[i].starts_with(kPrefixMsgId)) continue;
    const auto source = Quoted(lines[i], kPrefixMsgId);
    // Moves i on to the next line, which the loop's bound keeps in range.
    const auto translation = Quoted(lines[++i], kPrefixMsgStr);
    if (source && translation && !translation->empty()) languageDictionary.emplace(*source, *translation);
  }
}

Routine KivoBaseLanguageFileReader::Read(std::string moduleKey, KivoBaseLanguage language,
                                         Completion onComplete) {
  const auto mainPath = Resources::PathOf(GetLanguageFilePath(moduleKey, language, false));
  const auto customPath = Resources::PathOf(GetLanguageFilePath(moduleKey, language, true));

  ModuleLanguage texts;
  // A custom file without a main one is not read.
  if (mainPath) {
    // The worker writes texts by reference, so texts may be used only once parsed is true. Both
    // are declared before the thread, whose destructor joins it before they go.
    std::atomic<bool> parsed = false;
    const std::jthread worker([&] {
      texts = {ParseFile(mainPath), ParseFile(customPath)};
      parsed = true;
    });
    while (!parsed) co_await NextFrame();
  }
  onComplete(moduleKey, std::move(texts));
  reading.erase(moduleKey);
}

}  // namespace Kivo::Base
