/*
 * Launches the framework through KivoBase and observes the result in published events, the log,
 * the scene and the analytics file. A launch completes only when its enabled modules have reported
 * and its texts are loaded, so several tests hold one of these back and check that "launched"
 * stays unheard. Settings come from KivoBaseRuntimeData.json, which a test must write before the
 * KivoBase object is created.
 */
#include "framework/base/kivo_base.h"

#include "engine/io/files.h"
#include "framework/base/analytics/kivo_analytics.h"
#include "framework/base/base_test.h"
#include "framework/base/logging/kivo_logger.h"
#include "framework/base/modules/kivo_base_game_proxy.h"
#include "platform/dev_console.h"
#include "platform/device.h"

namespace {

using namespace Kivo::Base;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// A module that reports only when the test does it for it.
template <const char* Key, int Variant = 0>
struct SlowModule : IKivoBaseModuleProxy {
  // Publishes nothing, so a launch that waits for this module stays open until the test publishes
  // OnModuleInitializedEvent with its key.
  void LoadAndInitializeModule() override { ++loads; }
  std::string GetModuleKey() const override { return Key; }
  bool IsModuleOnScreen() const override { return false; }

  // Each pair of Key and Variant has its own counter. It is not reset between tests, so a module
  // type should serve one test only.
  static inline int loads = 0;
};

class KivoBaseTest : public BaseTest {
 protected:
  KivoBaseTest() {
    KivoBaseReflectionHelper::Register<KivoBaseGameProxy>();
    Hear<OnUtilitiesAndModulesLaunchedEvent>("launched");
  }

  static void Launch() { KivoBase::Instance().LaunchUtilitiesAndModules(); }
};

TEST_F(KivoBaseTest, AsShippedItLaunchesQuietlyAndOffline) {
  Hear<OnDataFetchNotAllowedEvent>("not allowed");
  // The query is static and must not create the KivoBase object, as the next check shows.
  EXPECT_FALSE(KivoBase::IsOnScreen());
  EXPECT_EQ(Scene::FindObject("KivoBase"), nullptr);

  KivoBase::Instance().OnUtilitiesAndModulesLaunched.Subscribe(this, [this] { heard.push_back("handler"); });
  Launch();
  // The event aggregator's subscribers hear of the launch before the handlers of the KivoBase
  // object itself.
  EXPECT_THAT(heard, ElementsAre("not allowed", "launched", "handler"));
  EXPECT_EQ(log.back(), "<color=orange>KivoBase</color>: Disabling test mode.");
  EXPECT_EQ(Logged("permission request"), 0);
  EXPECT_EQ(Scene::FindObject("KivoBaseWWWRequester"), nullptr);
  EXPECT_EQ(DevConsole::Instance(), nullptr);
}

TEST_F(KivoBaseTest, ALaunchAwaitsEachEnabledModuleAnew) {
  using Replaced = SlowModule<KivoBaseModuleKeys::KivoCrosspromotion, 1>;
  using Enabled = SlowModule<KivoBaseModuleKeys::KivoCrosspromotion>;
  using Disabled = SlowModule<KivoBaseModuleKeys::KivoInterstitial>;
  // Replaced and Enabled share a key, and the later registration wins, so Replaced is never
  // loaded.
  KivoBaseReflectionHelper::Register<Replaced>();
  KivoBaseReflectionHelper::Register<Enabled>();
  KivoBaseReflectionHelper::Register<Disabled>();

  Launch();
  // The second launch asks the module to load again, and one report then completes both launches
  // with a single "launched". The third launch waits anew, although the module has reported
  // before.
  Launch();
  EXPECT_THAT((std::array{Replaced::loads, Enabled::loads, Disabled::loads}), ElementsAre(0, 2, 0));
  EXPECT_THAT(heard, ElementsAre());
  The<OnModuleInitializedEvent>().Publish("KivoCrosspromotion");
  EXPECT_THAT(heard, ElementsAre("launched"));
  Launch();
  EXPECT_THAT(heard, ElementsAre("launched"));
}

TEST_F(KivoBaseTest, InAnotherLanguageTheLaunchWaitsForTheTextsHoweverBroken) {
  Device::locale = "de_DE";
  // No line here forms a usable entry, but a launch must not hang on a bad language file.
  resources.Write("KivoBase/Language/German.po", "msgid \"\nmsgstr \"\nmsgid \"");
  Launch();
  EXPECT_THAT(heard, ElementsAre());
  EXPECT_TRUE(Await([&] { return !heard.empty(); }));
}

TEST_F(KivoBaseTest, AnOverlayIsForwardedOnceHoweverManyLaunchesCompleted) {
  Launch();
  // If each completed launch added its own forwarding, the key would be heard twice below.
  Launch();
  heard.clear();
  KivoBase::Instance().OnIsOnScreen.Subscribe(this,
                                              [this](const std::string& key, bool) { heard.push_back(key); });
  KivoBaseGameProxy::SetIsModuleOnScreen(true);
  EXPECT_TRUE(KivoBase::IsOnScreen());
  EXPECT_THAT(heard, ElementsAre("KivoGameProxy"));
}

TEST_F(KivoBaseTest, RuntimeDataIgnoresStrangeKeysAndCountsAsAbsentWhenBroken) {
  resources.Write(
      "KivoBaseRuntimeData.json",
      R"({"other": 1, "advertisementInformationData": {"enabled": true}, "interstitialInformationData": {"Enabled": true}})");
  Device::advertisingIdentifier = "device-7";
  // A reference to the live data, so the advertising identifier that arrives some frames later can
  // be read through it.
  const KivoBaseRuntimeCoreData& read = KivoBase::Instance().RuntimeCoreData();
  EXPECT_TRUE(read.advertisementInformationData.enabled);
  EXPECT_FALSE(read.interstitialInformationData.enabled);
  RunFrames();
  EXPECT_EQ(read.deviceInformationData.advertisingIdentifier, "device-7");

  // The third text is valid JSON, but its numeric version spoils the whole: the valid "enabled"
  // beside it doesn't count either.
  for (const char* broken :
       {"{", "[]", R"({"advertisementInformationData": {"enabled": true, "version": 2}})"}) {
    // The data belongs to the KivoBase object, so the object has to go before the next Instance()
    // reads the new file.
    At("KivoBase").DestroyNow();
    resources.Write("KivoBaseRuntimeData.json", broken);
    EXPECT_FALSE(KivoBase::Instance().RuntimeCoreData().advertisementInformationData.enabled) << broken;
  }
}

TEST_F(KivoBaseTest, AnalyticsStartOnceAndNeverShowTheirKeys) {
  resources.Write("KivoBaseRuntimeData.json", R"({
    "baseInformationData": {"forceTestModeOn": true, "killOutgoingTraffic": true},
    "analyticsInformationData": {"primaryEnabled": true, "primaryKey": "SECRET", "secondaryKey": "SECRET"}})");
  KivoAnalytics::LogEvent("Early");
  Launch();
  Launch();
  KivoAnalytics::LogEvent("Tap", {{"b", "1"}, {"a", "2"}});
  KivoAnalytics::LogSecondaryEvent("Secondary");

  const std::string records = Files::Read(data / "analytics.jsonl").value_or("");
  // "Tap" is one of the two records, so a start repeated by the second launch would raise the
  // count.
  EXPECT_EQ(std::ranges::count(records, '\n'), 2);
  EXPECT_THAT(records, HasSubstr(R"("kind":"event","name":"Tap","parameters":{"b":"1","a":"2"})"));
  EXPECT_THAT(records, Not(HasSubstr("SECRET")));
  EXPECT_EQ(Logged("Tap b=1 a=2 \n"), 1);
  // Counts can't be negative, so a sum of zero means that neither text was logged.
  EXPECT_EQ(Logged("SECRET") + Logged("Secondary"), 0);
}

}  // namespace
