/*
 * Runs the base module against a local server and checks the request it sends, the way it splits
 * the reply into events, and its retries. The fixture writes the settings files first, because
 * launching reads them, and records each published part with a prefix naming its receiver. Tests
 * launch the module, wait for a log line or an event, and then compare the server's list of
 * requests.
 */
#include "engine/core/text.h"
#include "engine/io/files.h"
#include "engine/io/resources.h"
#include "framework/base/backend/kivo_modules_data_services.h"
#include "framework/base/base_test.h"
#include "framework/base/kivo_base.h"
#include "framework/base/modules/kivo_base_game_proxy.h"
#include "framework/base/testmode/kivo_base_test_mode.h"

namespace {

using namespace Kivo::Base;
using testing::ElementsAre;
using testing::StartsWith;

class BackendTest : public BaseTest {
 protected:
  BackendTest() {
    KivoBaseReflectionHelper::Register<KivoBaseGameProxy>();
    resources.Write("ServiceSettings.json",
                    fmt::format(R"({{"DataUrlBaseProduction": "{}", "DataUrlBaseStaging": "{}"}})",
                                server.Url("/Live/?"), server.Url("/staging/?")));
    resources.Write("KivoBaseRuntimeData.json", R"({
      "buildInformationData": {"bundleIdentifier": "com.Mossberry.Scoops", "platform": "Google"},
      "baseInformationData": {"forceTestModeOn": true},
      "crossPromotionInformationData":
          {"enabled": true, "apiVersion": "1", "dataFetchingArguments": ["A b/ü", "", "x&y=1#+%"]},
      "crossPromotion3InformationData": {"apiVersion": "3"}})");
    HearPart<OnCPReceiveDataEvent>("cp:");
    HearPart<OnCP3ReceiveDataEvent>("cp3:");
    HearPart<OnInterstitialReceiveDataEvent>("interstitial:");
    Hear<OnDataFetchFailureEvent>("failure");
  }

  template <class TEvent>
  void HearPart(const std::string& name) {
    The<TEvent>().Subscribe(this, [this, name](const std::string& json) { heard.push_back(name + json); });
  }

  LoopbackServer server;
};

TEST_F(BackendTest, SendsTheExactRequestOnceAndSplitsTheReply) {
  server.Serve("/Live/",
               {.body = R"({"interstitialData": [1, 2], "crosspromotionData": {"b": "x y", "a": 1}})"});
  KivoBase::Instance().LaunchUtilitiesAndModules();
  // Launching twice must still send one request.
  KivoBase::Instance().LaunchUtilitiesAndModules();
  ASSERT_TRUE(Await([&] { return !heard.empty(); }));

  // Text is put in lower case and then escaped as UTF-8, so "A b/ü" becomes a%20b/%C3%BC with the
  // slash kept. The empty argument is left out.
  EXPECT_THAT(
      server.Requests(),
      ElementsAre("/Live/?bundle-identifier=com.mossberry.scoops&release-platform=google&language=english"
                  "&crosspromotion-api-version=1&crosspromotion-arg=a%20b/%C3%BC"
                  "&crosspromotion-arg=x%26y%3D1%23%2B%25"));
  // Parts are passed on as compact JSON with their keys in the order received. A part missing from
  // the reply is still published, as empty text.
  EXPECT_THAT(heard, ElementsAre(R"(cp:{"b":"x y","a":1})", "cp3:", "interstitial:[1,2]"));
}

TEST_F(BackendTest, RetriesSixTimesTwoSecondsApartAndThenGivesUp) {
  server.Serve("/Live/", {.status = 500});
  KivoBase::Instance().LaunchUtilitiesAndModules();
  for (int retry = 1; retry <= 6; ++retry) {
    ASSERT_TRUE(Await([&] { return Logged("Retrying... #") == retry; }));
    // Two seconds are 120 frames, counted from the one where the retry line appears: after 119 the
    // fetch has not begun, and one more starts it.
    RunFrames(119);
    EXPECT_EQ(Logged("Starting data fetching"), retry);
    RunFrames(1);
    EXPECT_EQ(Logged("Starting data fetching"), retry + 1);
  }
  ASSERT_TRUE(Await([&] { return !heard.empty(); }));
  RunFor(5);
  EXPECT_THAT(heard, ElementsAre("failure"));
  // The first attempt plus six retries.
  EXPECT_EQ(server.Requests().size(), 7U);
}

TEST_F(BackendTest, AForcedFetchReplacesThePendingRetryAndUsesThePresentTier) {
  // Only the staging path is served, so the first fetch, to the live tier, fails and leaves a
  // retry pending.
  server.Serve("/staging/", {.body = "{}"});
  KivoBase::Instance().LaunchUtilitiesAndModules();
  ASSERT_TRUE(Await([&] { return Logged("Retrying... #1") == 1; }));

  KivoBaseTestMode::Instance().HandleTierChangeConfirmed(KivoBaseTestModeTierType::Staging);
  The<OnDataReFetchRequestedEvent>().Publish();
  ASSERT_TRUE(Await([&] { return !heard.empty(); }));
  // Longer than the 2 second retry delay; a retry that had not been replaced would show as a third
  // fetch.
  RunFor(5);
  EXPECT_EQ(Logged("Starting data fetching"), 2);
  EXPECT_THAT(server.Requests(), ElementsAre(StartsWith("/Live/?"), StartsWith("/staging/?")));
}

TEST_F(BackendTest, TheExampleOverlayReachesTheExampleBackend) {
  const std::string examples = Resources::AssetsFolder() + "/../examples";
  server.ServeFolder(examples + "/backend");
  for (const std::string file : {"ServiceSettings.json", "KivoBaseRuntimeData.json"}) {
    const std::string text = Files::Read(fmt::format("{}/overlay/{}", examples, file)).value();
    // Overwrites the fixture's files before launch and points the examples at this server instead
    // of the address they contain.
    resources.Write(file, ReplaceAll(text, "http://127.0.0.1:8000", server.Url("")));
  }
  KivoBase::Instance().LaunchUtilitiesAndModules();
  ASSERT_TRUE(Await([&] { return !heard.empty(); }));
  EXPECT_THAT(heard.front(), StartsWith("cp:{"));
}

TEST_F(BackendTest, AReplyThatIsNoObjectPublishesNothing) {
  // The last two are valid JSON but no objects, and are refused like the others. Not even the
  // failure event is published.
  for (const char* reply : {"", "<html>", "[]", "null"})
    KivoModulesDataServices::GetModulesDataAndSendToModule(reply);
  EXPECT_THAT(heard, ElementsAre());
  EXPECT_EQ(Logged("no JSON object"), 4);
}

}  // namespace
