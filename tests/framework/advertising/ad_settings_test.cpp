/*
 * Feeds remote answers, good and bad, to the advertising settings through a local server and
 * checks what ends up in force and in the cache. Receive serves a reply, fetches it and waits for
 * the update event; Answer wraps settings text the way the remote side sends it. A usable answer
 * replaces the cached settings, while a bad one must leave them as they were.
 */
#include "framework/advertising/advertising_test.h"
#include "framework/base/kivo_base.h"
#include "platform/remote_settings.h"

using namespace Kivo::Advertisement;
using testing::ElementsAre;

namespace {

class AdSettingsTest : public AdvertisingTest {
 protected:
  void Receive(const std::string& reply) {
    backend.Serve({reply});
    RemoteSettings::OnUpdated.Subscribe(this, [this] { updated = true; });
    // Cleared before the fetch, so that the wait below ends with this update and not an earlier
    // one.
    updated = false;
    RemoteSettings::Fetch();
    ASSERT_TRUE(Await([this] { return updated; }));
  }

  // The settings travel as a JSON string inside the JSON object, so WriteData has to quote and
  // escape the text.
  static std::string Answer(const std::string& text, int version = 2) {
    return fmt::format(R"({{"AdsAPIVersion": {}, "AdsSettings": {}}})", version, WriteData(text));
  }

  static std::string Cached() { return Preferences::GetString("CachedRemoteSettings"); }

  bool updated = false;
};

TEST_F(AdSettingsTest, AFirstRunIsOffUntilTheRemoteAnswerWhichIsTakenOnce) {
  Hear<Kivo::Base::OnModuleInitializedEvent>("ready");
  ads.LoadAndInitializeModule();
  // A second module object announces itself too, yet Instance() must go on naming the first.
  KivoAdvertisement().LoadAndInitializeModule();
  EXPECT_THAT(heard, ElementsAre("ready", "ready"));
  EXPECT_EQ(&KivoAdvertisement::Instance(), &ads);
  EXPECT_EQ(Kivo::Base::KivoBase::Instance().RuntimeCoreData().advertisementInformationData.version,
            "2.1.0_16");
  EXPECT_FALSE(ads.AdvertisementEnabled());
  EXPECT_EQ(
      Cached(),
      R"({"segmentNameName":"All","adsEnabled":false,"interstitialSDKPriorityArray":[],"bannerSDKPriorityArray":[]})");

  // Six entries leave three: VideoAds in spite of its spaces, a single AdMob, and 5, which is kept
  // as a bare number.
  const std::string text = AdBackend::Settings(true, " VideoAds ,admob,10,AdMob,1x,5");
  Receive(Answer(text));
  // This answer would switch ads off, but one has already been taken, so neither the state nor the
  // cache may change.
  Receive(Answer(AdBackend::Settings(false, "")));
  EXPECT_TRUE(ads.AdvertisementEnabled());
  EXPECT_THAT(KivoAdvertisementSettings::InterstitialSDKPriorityList(),
              ElementsAre(AdSDKType::VideoAds, AdSDKType::AdMob, AdSDKType{5}));
  EXPECT_EQ(Cached(), text);
}

TEST_F(AdSettingsTest, AnAnswerThatCannotBeUsedLeavesTheCachedOneInForce) {
  const std::string off = AdBackend::Settings(false, "");
  const std::pair<std::string, const char*> cases[] = {
      {Answer(off, 3), "Current API: 2 Target API: 3"},
      {"{}", "Target API: 0"},
      {R"({"AdsAPIVersion": "two", "AdsSettings": "{}"})", "Target API: 0"},
      {Answer("{\"adsEn"), "broken settings"},
      {Answer("null"), "broken settings"},
      {Answer(R"({"bannerSDKPriorityArray": 7})"), "broken settings"}};
  for (const auto& [reply, complaint] : cases) {
    SCOPED_TRACE(reply);
    Use("AdMob");
    Receive(reply);
    // Drops what Receive logged. Loading again and raising the event by hand makes the settings
    // look at the same answer once more, so the complaint counted below stems from these two
    // calls.
    log.clear();
    KivoAdvertisementSettings::LoadSettings();
    RemoteSettings::OnUpdated.Raise();
    EXPECT_GT(Logged(complaint), 0);
    EXPECT_TRUE(ads.AdvertisementEnabled());
    EXPECT_EQ(Cached(), AdBackend::Settings(true, "AdMob"));
  }
}

TEST_F(AdSettingsTest, AFailedFetchIsNoUpdate) {
  Receive(R"({"Seconds": 1.5})");
  updated = false;
  // An error status with a good body, a body that is no JSON, and JSON that is no object. No
  // update event comes, so the log line is what the wait can go by.
  for (const auto& reply : {LoopbackServer::Reply{"{}", 500}, {"<html>"}, {"[1]"}}) {
    log.clear();
    backend.Serve(reply);
    RemoteSettings::Fetch();
    ASSERT_TRUE(Await([this] { return Logged("No remote settings") > 0; }));
  }
  EXPECT_FALSE(updated);
  EXPECT_EQ(RemoteSettings::GetFloat("Seconds"), 1.5F);
}

TEST_F(AdSettingsTest, UnreadableFilesAreLoggedAndCrashNothing) {
  resources.Write("KivoAdsRuntimeData.json", "{\"AdMob");
  Use("SuperAwesome,AdMob,VideoAds");
  EXPECT_EQ(Logged("KivoAdsRuntimeData.json"), 1);
  ads.RequestNormalInterstitialAd();
  EXPECT_THAT(Heard(), ElementsAre("loaded"));

  Preferences::SetString("CachedRemoteSettings", "}{");
  KivoAdvertisementSettings::LoadSettings();
  EXPECT_FALSE(ads.AdvertisementEnabled());
}

}  // namespace
