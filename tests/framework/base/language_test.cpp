/*
 * Follows translation from the locale to the label: the environment's setting selects a language,
 * a parser turns .po text into a dictionary, the manager loads dictionaries by module, and
 * snippets put the translations into UI texts. Loading ends in a later frame, so tests wait for it
 * with Await or run frames before they check.
 */
#include "engine/ui/ui_text.h"
#include "framework/base/base_test.h"
#include "framework/base/base_types.h"
#include "framework/base/language/kivo_base_language_checker.h"
#include "framework/base/language/kivo_base_language_manager.h"
#include "platform/device.h"

namespace {

using namespace Kivo::Base;
using testing::ElementsAre;

using LanguageTest = BaseTest;

TEST(LanguageChecker, FollowsTheEnvironmentsLocale) {
  using enum KivoBaseLanguage;
  // Codeset, modifier and further list entries are ignored. For English the region picks the
  // variant, with India using the British and New Zealand the Australian one. "xx_IN" shows that
  // the region alone doesn't: an unsupported language becomes plain English.
  const std::pair<const char*, KivoBaseLanguage> cases[] = {
      {"C.UTF-8", English},
      {"de_AT.UTF-8@euro", German},
      {"pt_BR:en", Portuguese},
      {"en_IN.UTF-8", EnglishGB},
      {"en_NZ", EnglishAU},
      {"en_US", English},
      {"zh_CN_#Hans", ChineseSimplified},
      {"zh_HK", ChineseTraditional},
      {"pl_PL", English},
      {"xx_IN", English},
  };
  for (const auto& [setting, language] : cases) {
    setenv("LANGUAGE", setting, 1);
    // The locale must be detected again after each change of the environment.
    Device::DetectLocale();
    EXPECT_EQ(KivoBaseLanguageChecker::GetLanguage(), language) << setting;
  }
}

TEST(LanguageFile, TakesSingleLineEntriesAndSkipsTheRest) {
  LanguageDictionary read;
  // The first "Yes" wins over its repetition, and all three kinds of line ending work. The line
  // after a msgid is taken as its msgstr or lost: "Used up" is spent on completing "Alone", so
  // "Verbraucht" has no key.
  KivoBaseLanguageFileReader::ParseLanguageText(
      "msgid \"\"\nmsgstr \"\"\n\"Language: de\"\n"
      "msgid \"Yes\"\r\nmsgstr \"Ja\"\r\n"
      "msgid \"Yes\"\nmsgstr \"Repeated\"\n"
      "msgid \"Untranslated\"\nmsgstr \"\"\n"
      "msgid \"Alone\"\nmsgid \"Used up\"\nmsgstr \"Verbraucht\"\n"
      "msgid \"\nmsgstr \"No key\"\n"
      "msgid \"No value\"\nmsgstr \"\n"
      "msgid \"A\\nB\"\rmsgstr \"C\\nD\"",
      read);
  // Escapes are not decoded: the backslash and the n remain two characters.
  EXPECT_EQ(read, (LanguageDictionary{{"Yes", "Ja"}, {"A\\nB", "C\\nD"}}));
}

TEST_F(LanguageTest, AModuleLoadsOnceAndOnlyTheLastCallbackIsCalled) {
  Device::locale = "de_DE";
  resources.Write("Shop/Language/German.po", "msgid \"Yes\"\nmsgstr \"Ja\"");
  resources.Write("Shop/Language/GermanCustom.po", "msgid \"No\"\nmsgstr \"Nein\"");
  resources.Write("Bare/Language/GermanCustom.po", "msgid \"No\"\nmsgstr \"Nein\"");
  KivoBaseLanguageManager& manager = KivoBaseLanguageManager::Instance();
  manager.OnModuleLanguageLoaded.Subscribe(this, [this](const std::string& key) { heard.push_back(key); });

  manager.LoadModuleLanguage("Shop", [this] { heard.push_back("replaced"); });
  // The load is still under way, so this callback takes the place of the first one. Once the
  // module is loaded, a further call runs its callback at once and publishes no second event.
  manager.LoadModuleLanguage("Shop", [this] { heard.push_back("last"); });
  ASSERT_TRUE(Await([&] { return manager.IsModuleLanguageLoaded("Shop"); }));
  manager.LoadModuleLanguage("Shop", [this] { heard.push_back("at once"); });
  manager.LoadModuleLanguage("Bare");
  RunFrames(2);

  EXPECT_THAT(heard, ElementsAre("last", "Shop", "at once", "Bare"));
  EXPECT_EQ(manager.GetModuleLocalizedText("Shop", "Yes", false), "Ja");
  EXPECT_EQ(manager.GetModuleLocalizedText("Shop", "No", true), "Nein");
  // The last argument selects the custom dictionary. A text it doesn't hold comes back unchanged,
  // and "Bare" shows that a custom file without the main one is not used.
  EXPECT_EQ(manager.GetModuleLocalizedText("Shop", "Yes", true), "Yes");
  EXPECT_EQ(manager.GetModuleLocalizedText("Bare", "No", true), "No");
}

TEST_F(LanguageTest, ASnippetTranslatesWhetherItStartsBeforeOrAfterTheLoad) {
  Device::locale = "de_DE";
  resources.Write("KivoBase/Language/German.po", "msgid \"Yes\"\nmsgstr \"Ja\"");
  // The fixture has already registered these types, and doing so twice must do no harm.
  RegisterBaseTypes();
  // Returns a reference to the component's own text, so `early` shows the translation when it
  // arrives later.
  const auto place = [this](std::string_view name, bool automatic) -> const std::string& {
    Place(fmt::format(R"([{{"name": "{}", "components": {{"UiText": {{"text": "Yes"}},
        "KivoBaseLanguageTextSnippetParentsLock": {{"autoLocalize": {}}}}}}}])",
                      name, automatic));
    RunFrames();
    return At<UiText>(name).text;
  };
  const std::string& early = place("Early", true);
  EXPECT_EQ(early, "Yes");

  KivoBaseLanguageManager::Instance().LoadModuleLanguage("KivoBase");
  EXPECT_TRUE(Await([&] { return early == "Ja"; }));
  EXPECT_EQ(place("Late", true), "Ja");
  EXPECT_EQ(place("Manual", false), "Yes");
}

}  // namespace
