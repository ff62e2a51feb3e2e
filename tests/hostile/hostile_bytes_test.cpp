// Every reader of bytes from outside the program, fed mutations of the real files: the save, the
// preferences, the framework's .po files, the toolkit's language tables, the backend's reply, the remote
// settings, downloaded pictures and web pages. None may crash, hang or read out of bounds.
//
// SCOOPS_FUZZ_SECONDS sets how long each reader is fed (a second by default), and SCOOPS_FUZZ_SEED the
// mutations. A failing input is written to the test's log folder, to become a row of `kFound`.

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>
#include <thread>

#include "engine/core/data.h"
#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "engine/render/image.h"
#include "framework/base/backend/kivo_modules_data_services.h"
#include "framework/base/data/known_fields.h"
#include "framework/base/language/kivo_base_language_file_reader.h"
#include "framework/crosspromotion/data/cp_data.h"
#include "game/shell/save/save_data_reader.h"
#include "platform/folders.h"
#include "platform/remote_settings.h"
#include "platform/web_view/typesetting.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"
#include "toolkit/media/text/language_manager.h"

namespace {

using Clock = std::chrono::steady_clock;

// atoi gives 0 for text that is no number, and an empty variable counts as set, so either yields 0
// and not the fallback. With 0 seconds only the rows of `kFound` are fed.
int FromEnvironment(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value ? std::atoi(value) : fallback;
}

std::string Packaged(const std::string& path) { return Files::Read(Folders::Assets() + "/" + path).value(); }
std::string Example(const std::string& path) {
  return Files::Read(Folders::Assets() + "/../examples/" + path).value();
}

/// Bytes that readers of text formats give meaning to.
const std::vector<std::string> kTokens = {"<",
                                          ">",
                                          "</",
                                          "/>",
                                          "\"",
                                          "'",
                                          "&",
                                          "&#x",
                                          ";",
                                          "{",
                                          "}",
                                          "[",
                                          "]",
                                          ":",
                                          ",",
                                          "|",
                                          "\\",
                                          "\\u",
                                          "\n",
                                          "\r\n",
                                          "msgid ",
                                          "msgstr ",
                                          "<!--",
                                          "<![CDATA[",
                                          "null",
                                          "true",
                                          "-1",
                                          "0",
                                          "2147483648",
                                          "99999999999999999999",
                                          "1e999",
                                          "-0.0",
                                          "NaN",
                                          std::string(1, '\0'),
                                          "\xff",
                                          "\xc3",
                                          "\xef\xbb\xbf",
                                          std::string(300, 'a'),
                                          "<table>",
                                          "<img src=x>",
                                          "<style>",
                                          "@import url(x);",
                                          "position:fixed;",
                                          "font-size:99999px;",
                                          "width:-1px;",
                                          "<meta http-equiv=refresh content=\"0;url=kivo://x\">"};

/// Random edits of real files: a handful of byte changes, splices, repeats and tokens.
class Mutator {
 public:
  // The same seed and corpus give the same inputs in the same order, since std::mt19937 is fixed
  // by the standard and every choice is taken from it by remainder. The corpus must hold at least
  // one file, as Pick() does not check for an empty list.
  Mutator(unsigned seed, std::vector<std::string> corpus) : dice(seed), corpus(std::move(corpus)) {}

  std::string Next() {
    std::string bytes = Pick(corpus);
    for (int edits = 1 + Below(6); edits > 0; --edits) Edit(bytes);
    return bytes;
  }

 private:
  int Below(std::size_t bound) { return bound ? static_cast<int>(dice() % bound) : 0; }
  const std::string& Pick(const std::vector<std::string>& list) { return list[Below(list.size())]; }

  void Edit(std::string& bytes) {
    // The place may be one past the last byte, which lets inserts append and makes the cases that
    // change a byte test it first. The length is cut to what is left: in 10 bytes at place 8, a
    // draw of 20 asks for 21 bytes and gets 2. An emptied string gives 0 for both.
    const std::size_t at = Below(bytes.size() + 1);
    const std::size_t length = std::min<std::size_t>(Below(64) + 1, bytes.size() - at);
    switch (Below(7)) {
      case 0:
        if (at < bytes.size()) bytes[at] = static_cast<char>(dice());
        break;
      case 1:
        if (at < bytes.size()) bytes[at] ^= static_cast<char>(1 << Below(8));
        break;
      case 2:
        bytes.erase(at, length);
        break;
      case 3:
        // substr makes a copy first, so the string is not inserted from its own shifting memory.
        bytes.insert(at, bytes.substr(at, length));
        break;
      case 4:
        bytes.insert(at, Pick(kTokens));
        break;
      case 5: {
        const std::string& other = Pick(corpus);
        const std::size_t from = Below(other.size() + 1);
        // Up to 255 bytes of a file of the corpus, perhaps the same one; substr stops at its end,
        // and a start at the very end inserts nothing.
        bytes.insert(at, other.substr(from, Below(256)));
        break;
      }
      // Only 6 is left for this case: the text breaks off at the chosen place, which may leave
      // nothing of it or all of it.
      default:
        bytes.resize(at);
    }
  }

  std::mt19937 dice;
  std::vector<std::string> corpus;
};

// Reader names the fixture in `feed` and the fixture takes Reader as its parameter, so one must be
// declared ahead.
class HostileBytesTest;

// The corpus is a function because `kReaders` is built before main runs: the files are read only
// when a reader's own test asks for them. An exception that `feed` lets out fails the test, so the
// rows catch ContentError where refusing the input that way is allowed.
struct Reader {
  std::string name;
  std::function<std::vector<std::string>()> corpus;
  std::function<void(HostileBytesTest&, const std::string& bytes)> feed;
};

/// Inputs that once did harm, each for one reader.
const std::vector<std::pair<std::string, std::string>> kFound = {};

// One fixture serves all the inputs of a reader, so what one input leaves behind, such as the
// loaded language, is there for the next. The helpers are public for the lambdas of `kReaders`,
// which are not members.
class HostileBytesTest : public EngineTest, public testing::WithParamInterface<Reader> {
 public:
  void Feed(const std::string& bytes) {
    SCOPED_TRACE(testing::Message() << GetParam().name << " fed " << testing::PrintToString(bytes));
    GetParam().feed(*this, bytes);
  }

  /// Fetches the remote settings from a server that answers with `bytes`. Only a success is raised, so a
  /// failure is waited for a while after the server's answer.
  void FetchSettings(const std::string& bytes) {
    server.Serve("/settings.json", {.body = bytes});
    // Counted before the fetch, so that a higher count shows the request has come in.
    const std::size_t asked = server.Requests().size();
    RemoteSettings::Fetch();
    const auto frame = [this] {
      RunFrames();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    // Two waits: up to 5 seconds for the request to arrive, then up to 20 milliseconds for the
    // answer to be taken in, cut short by `fetched`. An input that is refused thus costs the full
    // 20 milliseconds, which allows at most about 50 of them a second.
    for (const auto end = Clock::now() + std::chrono::seconds(5);
         Clock::now() < end && server.Requests().size() == asked;)
      frame();
    for (const auto end = Clock::now() + std::chrono::milliseconds(20); Clock::now() < end && !fetched;)
      frame();
    // Left true, it would end the second wait of the next input at once.
    fetched = false;
  }

  /// Into the data folder, alone.
  void WriteData(std::string_view file, std::string_view bytes) {
    Files::Remove(data.Path());
    data.Write(file, bytes);
  }
  void WriteResource(std::string_view file, std::string_view bytes) { resources.Write(file, bytes); }

  LoopbackServer server;
  bool fetched = false;

 protected:
  void SetUp() override {
    resources.Write("ServiceSettings.json",
                    fmt::format(R"({{"RemoteSettingsUrl": "{}"}})", server.Url("/settings.json")));
    RemoteSettings::OnUpdated.Subscribe(this, [this] { fetched = true; });
  }
};

// A row's name does three jobs: it picks the reader's rows from `kFound`, names the file of a
// failing input and, without its spaces, names the test.
const Reader kReaders[] = {
    {"save", [] { return std::vector{Packaged("resources/savedata/savedata.xml")}; },
     [](HostileBytesTest& test, const std::string& bytes) {
       test.WriteData("savedata.xml", bytes);
       const SaveData saved = SaveDataReader::Read();
       // However broken the file, the reader has to come back with a save that holds containers,
       // without throwing.
       EXPECT_FALSE(saved.containerDatas.empty());
     }},
    {"preferences",
     [] {
       return std::vector<std::string>{
           R"({"KivoBase_SoundOn": 1, "KivoBase_MusicOn": 0, "name": "Tumbo", "volume": 0.5})"};
     },
     [](HostileBytesTest& test, const std::string& bytes) {
       test.WriteData("preferences.json", bytes);
       // The file was written without Preferences knowing, so it is read again. The getters then
       // ask for each kind of value, though an edit may have made it another kind or a number too
       // big for an int.
       Preferences::Reload();
       Preferences::GetInt("KivoBase_SoundOn");
       Preferences::GetFloat("volume");
       Preferences::GetString("name");
       Preferences::SetInt("KivoBase_MusicOn", 1);
     }},
    {"po",
     [] {
       return std::vector{Packaged("resources/KivoBase/Language/German.po"),
                          Packaged("resources/KivoBase/Language/Japanese.po")};
     },
     [](HostileBytesTest&, const std::string& bytes) {
       Kivo::Base::LanguageDictionary dictionary;
       Kivo::Base::KivoBaseLanguageFileReader::ParseLanguageText(bytes, dictionary);
     }},
    {"language table",
     [] {
       return std::vector{Packaged("resources/language/German.txt"),
                          Packaged("resources/language/Russian.txt")};
     },
     [](HostileBytesTest& test, const std::string& bytes) {
       // Loading the present language again does nothing, so two take turns.
       const std::string language = LanguageManager::GetLoadedLanguage() == "German" ? "French" : "German";
       // The bytes come from the German or Russian table, whatever name the file gets here. Should
       // the load fail and the old language stay, the next input still gets the name of one that
       // is not loaded.
       test.WriteResource("language/" + language + ".txt", bytes);
       try {
         LanguageManager::Load(language);
       } catch (const ContentError&) {
       }
       LanguageManager::GetSnippet("greeting");
     }},
    {"backend reply", [] { return std::vector{Example("backend/config.json")}; },
     [](HostileBytesTest&, const std::string& bytes) {
       // The way through the modules may not throw at all; the direct parse of the same bytes may
       // refuse them with ContentError.
       Kivo::Base::KivoModulesDataServices::GetModulesDataAndSendToModule(bytes);
       try {
         Kivo::Base::ParseKnownFields<Kivo::CrossPromotion::CPData>(bytes);
       } catch (const ContentError&) {
       }
     }},
    {"remote settings", [] { return std::vector{Example("backend/remote_settings.json")}; },
     [](HostileBytesTest& test, const std::string& bytes) {
       test.FetchSettings(bytes);
       RemoteSettings::GetFloat("AdsBannerLifeTime");
       RemoteSettings::GetInt("AdsAPIVersion");
       RemoteSettings::GetString("AdsSettings");
     }},
    {"picture",
     [] {
       return std::vector{Packaged("resources/texture/kitchen/crumb.png"),
                          Example("backend/web/friends.jpg")};
     },
     [](HostileBytesTest&, const std::string& bytes) {
       // A refusal is an empty result and passes; what does decode must have some width.
       if (const auto picture = Image::Decode(bytes)) {
         EXPECT_GT(picture->Width(), 0);
       }
     }},
    {"web page",
     [] {
       return std::vector{Example("backend/news.html"), Example("backend/promo.html")};
     },
     [](HostileBytesTest&, const std::string& bytes) {
       Typesetting typesetting({.url = "http://127.0.0.1/page.html",
                                .html = std::make_shared<const std::string>(bytes),
                                .viewport = {.width = 600, .height = 800, .scale = 1}});
       // This thread only polls while the page is set elsewhere, so a hang shows as 20 seconds
       // without an end. ASSERT_TRUE then leaves just this lambda; HasFailure() in the test stops
       // the feeding.
       const auto end = Clock::now() + std::chrono::seconds(20);
       while (!typesetting.IsDone() && Clock::now() < end)
         std::this_thread::sleep_for(std::chrono::milliseconds(1));
       ASSERT_TRUE(typesetting.IsDone()) << "the typesetter hangs";
       if (typesetting.Error().empty()) typesetting.TakePage();
     }},
};

TEST_P(HostileBytesTest, NoInputDoesHarm) {
  for (const auto& [reader, bytes] : kFound) {
    if (reader == GetParam().name) Feed(bytes);
  }
  const auto seconds = std::chrono::seconds(FromEnvironment("SCOOPS_FUZZ_SECONDS", 1));
  Mutator mutator(static_cast<unsigned>(FromEnvironment("SCOOPS_FUZZ_SEED", 1)), GetParam().corpus());
  int fed = 0;
  // The clock is looked at between inputs, so a slow one may overrun the time. A failure from
  // `kFound` keeps this loop from starting, and one in the loop ends it, so the file written holds
  // the input that failed first.
  for (const auto end = Clock::now() + seconds; Clock::now() < end && !HasFailure(); ++fed) {
    const std::string bytes = mutator.Next();
    Feed(bytes);
    if (HasFailure()) {
      const std::string path = fmt::format("{}/{}.input", testing::TempDir(), GetParam().name);
      ADD_FAILURE() << "the input is in " << path << ": " << Files::Replace(path, bytes).message();
    }
  }
  std::printf("%s: %d inputs\n", GetParam().name.c_str(), fed);
}

INSTANTIATE_TEST_SUITE_P(Readers, HostileBytesTest, testing::ValuesIn(kReaders),
                         [](const testing::TestParamInfo<Reader>& info) {
                           // GoogleTest allows only letters, digits and underscores here: "remote
                           // settings" becomes "remotesettings".
                           std::string name = info.param.name;
                           std::erase(name, ' ');
                           return name;
                         });

}  // namespace
