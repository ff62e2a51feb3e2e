/*
 * Compares each language file of a module with the module's list of source texts. The list and the
 * translations go through the same reader, so both are compared as parsed dictionaries.
 */
#include <set>

#include "engine/core/text.h"
#include "engine/io/resources.h"
#include "framework/base/language/kivo_base_language_file_reader.h"
#include "support/engine_test.h"

namespace {

using namespace Kivo::Base;

/// Runs for each module whose source texts are listed in a "Language/English.pot".
class TranslationsTest : public EngineTest, public testing::WithParamInterface<const char*> {
 protected:
  static LanguageDictionary Parse(std::string_view text) {
    LanguageDictionary dictionary;
    KivoBaseLanguageFileReader::ParseLanguageText(text, dictionary);
    dictionary.erase("");  // the file's header
    return dictionary;
  }

  static std::set<std::string> SourceTexts(const LanguageDictionary& dictionary) {
    std::set<std::string> texts;
    for (const auto& [source, translation] : dictionary) texts.insert(source);
    return texts;
  }
};

TEST_P(TranslationsTest, EveryLanguageHasEveryTextAndNoSentenceIsLeftInEnglish) {
  const std::string list = Resources::ReadBytes(fmt::format("{}/Language/English.pot", GetParam())).value();
  // The list has empty translations. Filling them with "?" makes its entries read as translated
  // ones, so their sources can be collected.
  const auto wanted = SourceTexts(Parse(ReplaceAll(list, R"(msgstr "")", R"(msgstr "?")")));
  ASSERT_FALSE(wanted.empty());

  for (const KivoBaseLanguage language : kEnumValues<KivoBaseLanguage>) {
    if (language == KivoBaseLanguage::English) continue;
    const std::string path = KivoBaseLanguageFileReader::GetLanguageFilePath(GetParam(), language, false);
    // A file that is absent reads as empty text, and so fails the comparison below under its path.
    const LanguageDictionary dictionary = Parse(Resources::ReadBytes(path).value_or(""));
    // Equal sets are required: a text that the list no longer has fails just like a missing one.
    EXPECT_EQ(SourceTexts(dictionary), wanted) << path;

    if (EnumName(language).starts_with("English")) continue;
    for (const auto& [source, translation] : dictionary) {
      // A single word may be the same in both languages, but a text with a space in it must
      // differ.
      EXPECT_TRUE(translation != source || source.find(' ') == source.npos) << path << ": " << source;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Modules, TranslationsTest,
                         testing::Values("CustomText", "KivoBase", "KivoCrosspromotion"));

}  // namespace
