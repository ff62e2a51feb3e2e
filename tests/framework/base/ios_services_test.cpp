/*
 * Exercises services whose behaviour depends on the device, by setting the static fields of Device
 * to what a phone would report. The app group test follows a JSON file in a shared folder, the
 * attribution test feeds in replies one after another, and the rating test records which of two
 * routes each system version takes.
 */
#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "framework/base/analytics/search_ads_attribution.h"
#include "framework/base/appgroup/kivo_base_app_group_manager.h"
#include "framework/base/base_test.h"
#include "framework/base/rateus/kivo_rate_us.h"
#include "platform/device.h"
#include "platform/native_review.h"
#include "platform/url_opener.h"

namespace {

using namespace Kivo::Base;
using testing::ElementsAre;

using IosServicesTest = BaseTest;

TEST_F(IosServicesTest, TheAppGroupDropsDeletedAppsAndAddsThisOne) {
  const std::string file = "family/KivoGamesGroupData.json";
  resources.Write("ServiceSettings.json", R"({"AppGroupName": "family"})");
  data.Write(
      file, R"({"appDatas": [{"bundleID": "gone", "dataPath": ""}, {"bundleID": "here", "dataPath": "/"}]})");
  Device::appGroupsFolder = data.Path();
  KivoBaseAppGroupManager& group = KivoBaseAppGroupManager::Instance();
  // Before the system is set to iOS this lists nothing, even though the group file is already
  // there.
  group.Initialize();
  EXPECT_THAT(group.GetInstalledAppsList(), ElementsAre());

  Device::system = Device::System::IOS;
  // "gone" has an empty data path and is dropped, "here" points to a folder that exists and stays,
  // and this app is appended with its own data path.
  group.Initialize();
  EXPECT_THAT(group.GetInstalledAppsList(), ElementsAre("here", "com.mossberry.scoops"));
  EXPECT_EQ(Files::Read(data / file), R"({"appDatas":[{"bundleID":"here","dataPath":"/"},)"
                                      R"({"bundleID":"com.mossberry.scoops","dataPath":")" +
                                          data.Path() + "\"}]}");

  data.Write(file, "broken");
  // A file that can't be parsed gives an empty list and is left as it was, not overwritten with a
  // new one.
  group.Initialize();
  EXPECT_THAT(group.GetInstalledAppsList(), ElementsAre());
  EXPECT_EQ(Files::Read(data / file), "broken");
}

TEST_F(IosServicesTest, AnAttributionKeepsItsValuesAndAddsToTheLastOne) {
  Device::system = Device::System::IOS;
  Device::searchAdsAttribution = R"({"Version3.1": {"iad-click-date": "2020-01-02T03:04:05.6Z"}})";
  SearchAdsAttribution::RequestSearchAdsAttributionData();
  RunFrames();
  // This reply holds only the keyword. The date from the first reply must survive it, so replies
  // are merged and do not replace each other.
  SearchAdsAttribution::Instance().OnReceivedSearchAdsAttribution(
      R"({"Version3.1": {"iad-keyword": "ice-cream"}})");
  ASSERT_TRUE(SearchAdsAttribution::Data());
  EXPECT_EQ(SearchAdsAttribution::Data()->Version3_1.iad_click_date, "2020-01-02T03:04:05.6Z");
  EXPECT_EQ(SearchAdsAttribution::Data()->Version3_1.iad_keyword, "ice-cream");

  // An object without the expected version, a wrong root type and plain text each clear the parsed
  // data, while the raw reply is still stored.
  for (const char* other : {R"({"Version2.0": {}})", "[]", "Version3.1"}) {
    SearchAdsAttribution::Instance().OnReceivedSearchAdsAttribution(other);
    EXPECT_FALSE(SearchAdsAttribution::Data()) << other;
    EXPECT_EQ(Preferences::GetString("SearchAdsDataKey"), other);
  }
}

TEST_F(IosServicesTest, RatingUsesTheNativePromptFromIos103AndTheStoreElsewhere) {
  using enum Device::System;
  UrlOpener::launcher = [this](const std::string&) { heard.push_back("store"); };
  NativeReview::OnRequested.Subscribe(this, [this] { heard.push_back("native"); });
  // Version parts compare as numbers: 10.10 is later than 10.3, though as text or as a decimal it
  // would come first. Android 13 goes to the store however high its number.
  for (const auto& [system, version] :
       {std::pair(Android, "13"), {IOS, "9.9"}, {IOS, "10.3.0"}, {IOS, "10.10"}}) {
    Device::system = system;
    Device::systemVersion = version;
    KivoRateUs::ShowRateUsOrRequestReviewPopup("market://details?id=x");
  }
  EXPECT_THAT(heard, ElementsAre("store", "store", "native", "native"));
}

}  // namespace
