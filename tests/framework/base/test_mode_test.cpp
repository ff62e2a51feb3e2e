/*
 * Checks how test mode gets its permission and what it remembers. A probe fetches a text from a
 * server, and only an exact match with the configured phrase allows test mode. The local server
 * can hold its reply, which lets the tests act while the probe is still waiting. The flag and tier
 * are stored scrambled with the product name, and the fixture writes them the same way.
 */
#include "engine/io/http.h"
#include "engine/io/preferences.h"
#include "framework/base/base_test.h"
#include "framework/base/kivo_base.h"
#include "framework/base/logging/kivo_console.h"
#include "framework/base/logging/kivo_logger.h"
#include "framework/base/testmode/kivo_base_test_mode.h"
#include "framework/base/testmode/kivo_base_test_mode_controls.h"
#include "platform/dev_console.h"
#include "platform/product.h"

namespace {

using namespace Kivo::Base;
using enum KivoBaseTestModeTierType;
using Storage = KivoBaseTestModeDataManager;
using testing::ElementsAre;

class TestModeTest : public BaseTest, public KivoConsole::IKivoConsoleListener {
 protected:
  /// Builds the framework, with the log on again afterwards.
  KivoBaseTestMode& StartProbe(LoopbackServer::Reply reply, std::string_view phrase = "Sesame") {
    // Reply and address must be in place before the framework is built, since building it sends
    // the probe.
    server.Serve("/test_mode.txt", std::move(reply));
    resources.Write("ServiceSettings.json", fmt::format(R"({{"TestModeUrl": "{}", "TestModePhrase": "{}"}})",
                                                        server.Url("/test_mode.txt?no_cache="), phrase));
    KivoBase::Instance();
    // The tests count log lines, which a disabled log would not deliver.
    KivoLogger::Enabled(true);
    return KivoBaseTestMode::Instance();
  }

  bool AwaitVerdict() {
    return Await([&] { return Logged("Permission request completed.") == 1; });
  }

  static void Store(std::string_view json) {
    Preferences::SetString(Storage::XORencrypt("TestModeData", Product::name),
                           Storage::XORencrypt(json, Product::name));
  }

  void HandleOnConsoleToggled(bool isVisible) override { heard.push_back(isVisible ? "open" : "closed"); }

  LoopbackServer server;
};

TEST_F(TestModeTest, ThePhraseAllowsTheToggleWhichDrivesLogAndConsole) {
  KivoBaseTestMode& testMode = StartProbe({.body = "Sesame"});
  ASSERT_TRUE(AwaitVerdict());
  EXPECT_THAT(server.Requests(),
              ElementsAre(testing::MatchesRegex(R"(/test_mode\.txt\?no_cache=6[0-9]{17})")));
  // Neither the phrase nor the server's address may reach the log.
  EXPECT_EQ(Logged("Sesame") + Logged("127.0.0.1"), 0);
  EXPECT_TRUE(testMode.IsAllowed());
  EXPECT_FALSE(testMode.IsEnabled());

  KivoConsole::RegisterListener(this);
  // Registering twice must not report a change twice.
  KivoConsole::RegisterListener(this);
  testMode.Controls_OnClickTestModeToggle();
  EXPECT_TRUE(testMode.IsEnabled());
  EXPECT_FALSE(KivoConsole::IsVisible());
  DevConsole::Instance()->SetVisible(true);

  testMode.Controls_OnClickTestModeCloseButton();
  EXPECT_THAT(heard, ElementsAre("open", "closed"));
  EXPECT_FALSE(KivoLogger::IsEnabled() || DevConsole::Instance()->drawOpenButton);
  Preferences::Reload();
  // Closing hides the tools for now but leaves the stored flag on.
  EXPECT_TRUE(Storage::LoadData().isTestModeEnabled);
}

TEST_F(TestModeTest, ANearlyRightPhraseAllowsNothing) {
  // The added line break is enough to fail, as the answer is not trimmed.
  const KivoBaseTestMode& testMode = StartProbe({.body = "Sesame\n"});
  ASSERT_TRUE(AwaitVerdict());
  EXPECT_FALSE(testMode.IsAllowed());
}

TEST_F(TestModeTest, WithoutAPhraseThereIsNoProbeForAnEmptyAnswerToPass) {
  const KivoBaseTestMode& testMode = StartProbe({.body = ""}, "");
  // The empty answer would equal the empty phrase, so no probe may be sent. This request gives a
  // stray one time to show up in the server's list.
  const HttpRequest later(server.Url("/later"));
  ASSERT_TRUE(Await([&] { return later.IsDone(); }));
  RunFrames(2);
  EXPECT_THAT(server.Requests(), ElementsAre("/later"));
  EXPECT_EQ(Logged("permission request"), 0);
  EXPECT_FALSE(testMode.IsAllowed());
}

TEST_F(TestModeTest, TheProbeGivesUpAfterSixSeconds) {
  // The reply is held and never released, so only the time limit can end the probe.
  const KivoBaseTestMode& testMode = StartProbe({.body = "Sesame", .manner = LoopbackServer::Manner::Held});
  RunFor(5.9F);
  EXPECT_EQ(Logged("timed out"), 0);
  RunFor(0.2F);
  EXPECT_EQ(Logged("timed out"), 1);
  EXPECT_FALSE(testMode.IsAllowed());
}

TEST_F(TestModeTest, AFrameworkBuiltAgainAsksTheServerOnceAndKeepsOnePanel) {
  const auto rebuild = [] {
    At("KivoBase").DestroyNow();
    KivoBase::Instance();
  };
  KivoBaseTestMode& testMode = StartProbe({.body = "Sesame", .manner = LoopbackServer::Manner::Held});
  ASSERT_TRUE(Await([&] { return server.Requests().size() == 1; }));
  // The first probe is still under way, and the new framework must use its answer instead of
  // sending another.
  rebuild();
  server.Release("/test_mode.txt");
  ASSERT_TRUE(Await([&] { return testMode.IsAllowed(); }));

  testMode.Controls_OnClickTestModeToggle();
  rebuild();
  // Longer than the six seconds a probe may take, so a second one would be seen.
  RunFor(7);
  EXPECT_EQ(server.Requests().size(), 1U);
  EXPECT_EQ(Scene::FindAll<KivoBaseTestModeControls>().size(), 1U);
  EXPECT_TRUE(testMode.IsEnabled());
}

TEST_F(TestModeTest, ATierSurvivesAStartOnlyWhileTestModeIsOn) {
  // Staging is kept with the flag on and falls back to Production with it off. Cut-off JSON counts
  // as nothing stored, although its readable part says true.
  const std::tuple<const char*, bool, KivoBaseTestModeTierType> cases[] = {
      {R"({"isTestModeEnabled":true,"testModeTierType":2})", true, Staging},
      {R"({"isTestModeEnabled":false,"testModeTierType":2})", false, Production},
      {R"({"isTestModeEnabled":true,"testModeTierType":3})", true, Production},
      {R"({"isTestModeEnabled":true,)", false, Production},
  };
  for (const auto& [json, enabled, tier] : cases) {
    Store(json);
    const KivoBaseTestModeData loaded = Storage(false).Data();
    EXPECT_EQ(loaded.isTestModeEnabled, enabled) << json;
    EXPECT_EQ(loaded.testModeTierType, tier) << json;
  }
}

TEST(TestModeScrambling, MatchesKnownAnswers) {
  // The key repeats: h 0x68 with a 0x61 gives 0x09, e 0x65 with 0xAC gives 0xC9, l 0x6C with 0x61
  // gives 0x0D; the bytes are then written as base64.
  EXPECT_EQ(Storage::XORencrypt("hello", "a€"), "CckNwA4=");  // the low byte of the euro sign is 0xAC
  EXPECT_EQ(Storage::XORdecrypt("CckNwA4=", "a€"), "hello");
  EXPECT_EQ(Storage::XORencrypt("hell", ""), "aGVsbA==");
  // A star is outside the base64 alphabet, so there is no result instead of a damaged one.
  EXPECT_EQ(Storage::XORdecrypt("a*b=", "key"), std::nullopt);
}

}  // namespace
