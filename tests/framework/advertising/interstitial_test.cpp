/*
 * Plays through the life of interstitial ads on three sample networks and the editor placeholder:
 * request, load, show, close. SetOutcomes scripts how a network answers, Use puts networks in
 * order, and the words from Heard show what the game was told and when. Along the way the tests
 * check that time scale and volume are handed back, that time-outs hold, and that a network
 * dropped midway still ends its request or ad with a report.
 */
#include "engine/audio/audio_listener.h"
#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/ui/ui_text.h"
#include "framework/advertising/advertising_test.h"
#include "framework/advertising/helpers/kivo_ad_utils.h"
#include "platform/device.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr float kVideo = 5.2F;  // seconds in which a sample video ends

using InterstitialTest = AdvertisingTest;

TEST_F(InterstitialTest, TheWalkFollowsThePriorityListAndFailsOnce) {
  backend.SetOutcomes("AdMob", "Error");
  backend.SetOutcomes("SuperAwesome", "NoFill, Error");
  // None and 5 stand for no network that could load, so the walk passes over them.
  Use("None,SuperAwesome,5,AdMob");
  ads.RequestNormalInterstitialAd();
  // A second request during a running walk joins it: one round of loads and one "no ad" are
  // expected. Nothing may be reported from within the call itself.
  ads.RequestNormalInterstitialAd();
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_THAT(Heard(2), ElementsAre("no ad"));
  EXPECT_THAT(Loads(), ElementsAre("SuperAwesome 109", "SuperAwesome 103", "SuperAwesome 104",
                                   "AdMob sample-ios/interstitial"));
  EXPECT_FALSE(ads.ShowInterstitialAd());
  EXPECT_THAT(Heard(), ElementsAre("failed"));
}

TEST_F(InterstitialTest, AnAndroidTabletInLandscapeHasItsOwnPlacements) {
  Device::system = Device::System::Android;
  Screen::Resize(1024, 768);
  backend.SetOutcomes("SuperAwesome", "NoFill");
  // Error rather than NoFill, because an empty banner answer waits out its time and the four
  // placements would not be reached within the second.
  backend.SetOutcomes("SuperAwesomeBanner", "Error");
  Use("SuperAwesome");
  ads.RequestNormalInterstitialAd();
  RunFor(1);
  EXPECT_THAT(Loads(), ElementsAre("SuperAwesome 209", "SuperAwesome 208", "SuperAwesome 207"));
  ads.RequestBanner();
  RunFor(1);
  EXPECT_THAT(Loads(), ElementsAre("SuperAwesomeBanner 205", "SuperAwesomeBanner 206",
                                   "SuperAwesomeBanner 201", "SuperAwesomeBanner 202"));

  Screen::Resize(768, 1024);
  EXPECT_FALSE(Kivo::Advertisement::KivoAdUtils::IsGameInLandscape());
  // The screen is still portrait here; being allowed to rotate to landscape is enough to count as
  // landscape.
  Device::autorotatesToLandscape = true;
  EXPECT_TRUE(Kivo::Advertisement::KivoAdUtils::IsGameInLandscape());
}

TEST_F(InterstitialTest, ASilentNetworkIsGivenUpOnTime) {
  const std::pair<const char*, float> patience[] = {{"VideoAds", 3.3F}, {"AdMob", 30}, {"SuperAwesome", 90}};
  for (const auto& [network, seconds] : patience) {
    SCOPED_TRACE(network);
    backend.SetOutcomes(network, "Silence");
    Use(network);
    ads.RequestNormalInterstitialAd();
    // The two waits bracket the time-out by a tenth of a second either way: for VideoAds, silence
    // up to 3.2 seconds and "no ad" by 3.4.
    EXPECT_THAT(Heard(seconds - 0.1F), IsEmpty());
    EXPECT_THAT(Heard(0.2F), ElementsAre("no ad"));
  }
}

TEST_F(InterstitialTest, EachNetworkPlaysItsAdsAndHandsTheGameBack) {
  std::vector<bool> onScreen;
  The<Kivo::Base::OnModuleOnScreenEvent>().Subscribe(
      this, [&](const std::string&, bool on) { onScreen.push_back(on); });
  // Values other than 1, so that the check after closing can tell restoring the game's settings
  // from resetting them to a default.
  AudioListener::SetVolume(0.8F);
  Time::SetScale(0.5F);
  for (const std::string network : {"AdMob", "VideoAds", "SuperAwesome"}) {
    Use(network);
    for (const bool reward : {false, true}) {
      SCOPED_TRACE(network + (reward ? " reward" : ""));
      reward ? ads.RequestRewardInterstitialAd() : ads.RequestNormalInterstitialAd();
      EXPECT_THAT(Heard(1), ElementsAre("loaded"));
      ads.ShowInterstitialAd();
      // Showing again while an ad is up returns that same ad and must not start it twice, as the
      // single "started" and the single on-screen change below confirm.
      EXPECT_EQ(ads.ShowInterstitialAd().value().GetDebugString(),
                "Publisher : " + network + (reward ? " - Reward" : " - Normal"));
      // Waits past the end of the video, since closing it earlier would forfeit the reward.
      EXPECT_THAT(Heard(kVideo), testing::Contains("started").Times(1));
      EXPECT_TRUE(ads.IsModuleOnScreen());
      EXPECT_EQ(ads.HasRewardInterstitialAd(), reward);
      // Packs both numbers into one comparison: game time and sound are stopped while the ad is
      // up.
      EXPECT_EQ(Vec2(Time::Scale(), AudioListener::Volume()), Vec2(0));

      Tap("SampleCard/Close");
      EXPECT_EQ(Heard(), (reward ? Words{"reward", "finished"} : Words{"finished"}));
      EXPECT_FALSE(ads.IsModuleOnScreen() || ads.HasInterstitialAd() || ads.HasRewardInterstitialAd());
      EXPECT_EQ(Vec2(Time::Scale(), AudioListener::Volume()), Vec2(0.5F, 0.8F));
      EXPECT_THAT(std::exchange(onScreen, {}), ElementsAre(true, false));
    }
  }
}

TEST_F(InterstitialTest, ARewardVideoIsSkippedWithoutRewardOrNotAtAll) {
  for (const std::string network : {"AdMob", "VideoAds", "SuperAwesome"}) {
    Use(network);
    ads.RequestRewardInterstitialAd();
    RunFor(1);
    ads.ShowInterstitialAd();
    Heard(1);
    Tap("SampleCard/Close");
    // SuperAwesome ignores the early close. Being last in the list, its ad is still up after the
    // loop, where pausing and resuming ends it with a reward well before the video is over.
    EXPECT_EQ(Heard(), network == "SuperAwesome" ? Words{} : Words{"finished"}) << network;
  }
  engine.SetPaused(true);
  engine.SetPaused(false);
  EXPECT_THAT(Heard(), ElementsAre("reward", "finished")) << "coming back to the app ends it, once";
  EXPECT_FALSE(IsUp("SampleCard"));
}

TEST_F(InterstitialTest, AdMobLoadsAheadAndThatLoadAnswersNoOtherRequest) {
  // The first fill serves the normal request, the second is AdMob's own load ahead, and NoFill
  // after 2 seconds answers the reward request.
  backend.SetOutcomes("AdMob", "Fill, Fill 1, NoFill 2");
  backend.SetOutcomes("SuperAwesome", "NoFill");
  Use("AdMob");
  ads.RequestNormalInterstitialAd();
  RunFor(0.5F);
  ads.RequestRewardInterstitialAd();
  // The normal ad already waiting answers this request with "loaded", but it does not turn into a
  // reward ad.
  EXPECT_FALSE(ads.HasRewardInterstitialAd()) << "the waiting ad stays";
  ads.ShowInterstitialAd();
  EXPECT_THAT(Heard(), ElementsAre("loaded", "loaded", "started"));
  Tap("SampleCard/Close");
  RunFrames(2);
  ads.RequestRewardInterstitialAd();
  // The load ahead succeeds while the reward request is still open. Taking it for the answer would
  // give "loaded" here instead of "no ad".
  EXPECT_THAT(Heard(3), ElementsAre("finished", "no ad"));

  Use("SuperAwesome,AdMob");
  Loads();
  ads.RequestNormalInterstitialAd();
  // The ad loaded ahead is ready, so it answers within the call, and SuperAwesome is not asked
  // although it comes first.
  EXPECT_THAT(heard, ElementsAre("loaded"));
  EXPECT_THAT(Loads(), IsEmpty());
}

TEST_F(InterstitialTest, ALateReportIsNotCreditedToTheNetworkBeingAsked) {
  backend.SetOutcomes("AdMob", "Fill, Fill 1");
  // SuperAwesome has three placements to try, each empty after 2 seconds, so its turn lasts 6
  // seconds. AdMob's fill arrives meanwhile but may count only once the walk gets to AdMob, hence
  // silence for 5.9 seconds and "loaded" soon after.
  backend.SetOutcomes("SuperAwesome", "NoFill 2");
  Use("AdMob");
  ads.RequestNormalInterstitialAd();
  RunFor(0.5F);
  ads.ShowInterstitialAd();
  Use("SuperAwesome,AdMob");
  RunFor(0.5F);
  Tap("SampleCard/Close");
  Heard(0.1F);
  ads.RequestNormalInterstitialAd();
  EXPECT_THAT(Heard(5.9F), IsEmpty());
  EXPECT_THAT(Heard(), ElementsAre("loaded"));
  EXPECT_EQ(ads.ShowInterstitialAd().value().AdPublisher(), "AdMob");
}

TEST_F(InterstitialTest, SuperAwesomeServesRewardsFromTheVideoOnlyAndPlaysWhateverIsLoaded) {
  // The reward request asks just the video placement, 109, and gets NoFill. On the normal request
  // the video needs 31 seconds, longer than its share of 30 out of the 90 for three placements, so
  // the walk moves on and the next placement fills.
  backend.SetOutcomes("SuperAwesome", "NoFill, Fill 31, Fill");
  Use("SuperAwesome");
  ads.RequestRewardInterstitialAd();
  EXPECT_THAT(Heard(), ElementsAre("no ad"));
  EXPECT_THAT(Loads(), ElementsAre("SuperAwesome 109"));

  // The video comes too late, and so two placements are loaded.
  ads.RequestNormalInterstitialAd();
  EXPECT_THAT(Heard(32), ElementsAre("loaded"));
  // Two rounds use up both loaded ads, the late video included.
  for (int ad = 0; ad < 2; ++ad) {
    ads.RequestNormalInterstitialAd();
    ads.ShowInterstitialAd();
    RunFor(0.5F);
    Tap("SampleCard/Close");
    EXPECT_THAT(Heard(), ElementsAre("loaded", "started", "finished"));
  }
}

TEST_F(InterstitialTest, AShowThatFailsLeavesTheWayFreeForTheNext) {
  // Networks differ in how they tell of a broken show, but each sequence ends with a closing
  // report. The second attempt proves that the first left no state behind that blocks loading or
  // showing.
  const std::pair<const char*, Words> cases[] = {
      {"AdMob", {"finished"}}, {"VideoAds", {"started", "failed"}}, {"SuperAwesome", {"failed"}}};
  for (const auto& [network, reports] : cases) {
    SCOPED_TRACE(network);
    backend.SetOutcomes(network, "Broken");
    Use(network);
    for (int attempt = 0; attempt < 2; ++attempt) {
      ads.RequestNormalInterstitialAd();
      EXPECT_THAT(Heard(), ElementsAre("loaded"));
      ads.ShowInterstitialAd();
      EXPECT_EQ(Heard(), reports);
      EXPECT_FALSE(ads.IsModuleOnScreen() || IsUp("SampleCard"));
    }
  }
}

TEST_F(InterstitialTest, AReadyAdThatLeftWithItsNetworkFailsToShowAndTheNextRequestAsksAgain) {
  for (const std::string network : {"AdMob", "VideoAds", "SuperAwesome"}) {
    SCOPED_TRACE(network);
    Use(network);
    ads.RequestNormalInterstitialAd();
    EXPECT_THAT(Heard(), ElementsAre("loaded"));
    Use("None");
    Use(network);  // built anew, with nothing loaded
    // The module was told of a loaded ad that no longer exists. The failed show has to clear that,
    // or the next request would be answered with an ad that cannot play.
    EXPECT_FALSE(ads.ShowInterstitialAd());
    EXPECT_THAT(Heard(), ElementsAre("failed"));
    ads.RequestNormalInterstitialAd();
    EXPECT_THAT(Heard(), ElementsAre("loaded"));
    ads.ShowInterstitialAd();
    EXPECT_THAT(Heard(kVideo), ElementsAre("started"));
    Tap("SampleCard/Close");
    EXPECT_THAT(Heard(), ElementsAre("finished"));
  }
}

TEST_F(InterstitialTest, DroppingANetworkFailsItsRequestAndFinishesItsAd) {
  for (const std::string network : {"AdMob", "VideoAds", "SuperAwesome"}) {
    for (const bool switchOff : {false, true}) {
      SCOPED_TRACE(network + (switchOff ? " switched off" : " replaced"));
      const auto drop = [&] { switchOff ? SwitchOff() : Use("None"); };
      Use(network);
      ads.RequestNormalInterstitialAd();
      // Dropped in the same frame as the request, before the network could answer.
      drop();
      // Forty seconds outlast the AdMob and VideoAds time-outs of 30 and 3.3 seconds, so a timer
      // left running would be heard as a second "no ad".
      EXPECT_THAT(Heard(40), ElementsAre("no ad"));

      Use(network);
      ads.RequestNormalInterstitialAd();
      RunFor(0.5F);
      ads.ShowInterstitialAd();
      RunFor(0.5F);
      drop();
      EXPECT_THAT(Heard(), ElementsAre("loaded", "started", "finished"));
      EXPECT_FALSE(ads.IsModuleOnScreen() || IsUp("SampleCard"));
      EXPECT_EQ(Time::Scale(), 1);
    }
  }
}

TEST_F(InterstitialTest, AListenerMayDisableAdsForGoodFromWithinAReport) {
  Use("SuperAwesome");
  // Disabling ads closes the very ad whose start is being reported, so the module must stand being
  // changed in the middle of its own event.
  ads.OnInterstitialAdStarted.Subscribe(this, [this] { ads.PermanentlyDisableAdvertment(); });
  ads.RequestNormalInterstitialAd();
  RunFor(0.5F);
  ads.ShowInterstitialAd();
  EXPECT_THAT(Heard(), ElementsAre("loaded", "started", "finished"));

  // The settings say enabled, yet the permanent switch wins: requests and shows after it give no
  // report at all, not even a failure.
  Use("SuperAwesome");
  ads.RequestNormalInterstitialAd();
  ads.RequestBanner();
  EXPECT_FALSE(ads.AdvertisementEnabled() || ads.ShowInterstitialAd() || ads.ShowBanner() ||
               IsUp("SampleCard"));
  EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(InterstitialTest, ThePlaceholderRewardsOnlyWhenClosedAndFinishesOnce) {
  // Must precede Use, which builds the networks.
  Application::isEditor = true;
  Use("SuperAwesome");
  const std::pair<const char*, Words> buttons[] = {{"Close", {"reward", "finished"}}, {"Skip", {"finished"}}};
  for (const auto& [button, reports] : buttons) {
    ads.RequestRewardInterstitialAd();
    RunFor(0.5F);
    ads.ShowInterstitialAd();
    EXPECT_THAT(Heard(), ElementsAre("loaded", "started"));
    EXPECT_EQ(At<UiText>("EditorInterstitialAd/Name").text, "SuperAwesome Reward Ad");
    EXPECT_EQ(Time::Scale(), 0);
    Tap(button);
    // Coming back to the app can also end an ad, so this checks that one already closed is not
    // finished again.
    engine.SetPaused(true);
    engine.SetPaused(false);
    EXPECT_EQ(Heard(), reports);
    EXPECT_EQ(Time::Scale(), 1);
  }
}

}  // namespace
