/*
 * Reads a language's texts and the shared ones into a single table, then tells the listeners, who
 * look their snippets up again.
 */
#include "toolkit/media/text/language_manager.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/io/resources.h"

namespace {

std::optional<std::string> ReadTexts(std::string_view name) {
  return Resources::ReadBytes(fmt::format("language/{}.txt", name));
}

std::string RequireTexts(std::string_view name) {
  if (auto texts = ReadTexts(name)) return *texts;
  throw ContentError("there is no resource \"language/{}.txt\"", name);
}

std::string_view WithoutLineBreaks(std::string_view key) {
  const size_t first = key.find_first_not_of("\r\n");
  return first == key.npos ? "" : key.substr(first, key.find_last_not_of("\r\n") + 1 - first);
}

}  // namespace

void LanguageManager::Load(std::string_view language) {
  // The name is set before anything is loaded, so it counts only once there is a table.
  if (table && language == currentLanguage) return;
  const auto own = ReadTexts(language);
  // Both reads come before the assignment, so a throw leaves the old table in place.
  table = Parse((own ? *own : RequireTexts("English")) + ',' + RequireTexts("languages"));
  currentLanguage = language;
  listeners.Raise();
}

LanguageManager::Table LanguageManager::Parse(std::string_view text) {
  Table pairs;
  const auto tokens = Split(text, ',');
  // A last token without a partner is dropped.
  for (size_t i = 0; i + 1 < tokens.size(); i += 2) {
    const std::string key(WithoutLineBreaks(tokens[i]));
    Log::Info("added snippet {} == {}", key, tokens[i + 1]);
    // The later of two equal keys wins, so the shared file overrides the language's own.
    pairs[key] = tokens[i + 1];
  }
  return pairs;
}

std::string LanguageManager::GetSnippet(std::string_view id) {
  if (!table) return "";
  const auto found = table->find(id);
  return found == table->end() ? "" : ReplaceAll(found->second, "|", ",");
}
