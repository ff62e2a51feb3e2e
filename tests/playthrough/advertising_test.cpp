/*
 * Plays the whole game with simulated ad networks and checks when banners and interstitials come,
 * what they block and what they leave behind. A test first sets up the backend and the outcome of
 * each network, then opens a level, since the settings are taken up during the launch. From there
 * it plays by touches and looks in the scene for the objects SampleBanner and SampleCard.
 * Durations are in game time, which stands still while an interstitial is up. The last test
 * replaces the fixed schedules with seeded random disturbances and checks the same rules after
 * each step.
 */
#include <random>

#include "engine/audio/audio_listener.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "engine/ui/ui_frame.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_touches.h"
#include "framework/advertising/kivo_advertisement.h"
#include "framework/advertising/settings/kivo_advertisement_settings.h"
#include "framework/base/kivo_base.h"
#include "framework/crosspromotion/cp_manager.h"
#include "framework/crosspromotion/pages/cp_tweener_in_out.h"
#include "game/shell/ads/ads_controller.h"
#include "game/shell/ui/page_helper_point.h"
#include "game/shell/ui/ui_button.h"
#include "platform/ads/sample_ad.h"
#include "platform/ads/sample_ad_card.h"
#include "platform/folders.h"
#include "platform/remote_settings.h"
#include "playthrough/shop_playthrough.h"
#include "support/ad_backend.h"
#include "toolkit/interaction/touch/input_detector.h"
#include "toolkit/media/loader/loader.h"

using Kivo::Advertisement::KivoAdvertisement;
using Kivo::Advertisement::KivoAdvertisementSettings;
using Kivo::Base::KivoBase;
using Kivo::CrossPromotion::CPManager;
using Kivo::CrossPromotion::CPTweenerInOut;

namespace {

class AdPlaythrough : public ShopPlaythrough {
 protected:
  static KivoAdvertisement& Ads() { return KivoAdvertisement::Instance(); }
  static bool BannerIsUp() { return Scene::FindObject("SampleBanner") != nullptr; }
  static bool CardIsUp() { return Scene::FindObject("SampleCard") != nullptr; }

  /// The example backend: a banner every 5 s for 18 s, 10 s without, and an interstitial every 60 s.
  void ServeTheDemo() {
    backend.Serve({Files::Read(Folders::Assets() + "/../examples/backend/remote_settings.json").value()});
  }

  /// Opens a level and waits until the launch is complete and the module's settings say that ads are on.
  void OpenWithAds(std::string level = "start") {
    Open(std::move(level));
    const auto isReady = [] { return CPManager::IsAllModuleLoaded() && Ads().AdvertisementEnabled(); };
    ASSERT_TRUE(Eventually(isReady, [this] { game->RunFrame(); }));
  }

  void EnterTheShop() {
    game->Wait(6);
    Tap(The<InputDetector>("StartButton"));
    ASSERT_TRUE(WaitUntil([] { return Scene::Find<AdsSceneHandler>() != nullptr; }));
  }

  /// From the demo backend, with ads, into the shop, past the ad it opens with and on to the first customer.
  void MeetTheFirstCustomerPastTheShopsAd() {
    ServeTheDemo();
    OpenWithAds();
    EnterTheShop();
    ASSERT_TRUE(WaitUntil(CardIsUp));
    game->Back();
    ASSERT_TRUE(WaitForCustomer());
  }

  void TapUi(std::string_view path) {
    // Takes the origin of the element's own frame to screen pixels, then divides by the screen
    // size because Tap expects fractions of the screen.
    Tap(UiFrame::Of(*Scene::FindObject(path)).ToScreen(Vec2(0)) / Screen::Size());
    game->Wait(0.5F);
  }

  /// The seconds of game time until `condition` holds.
  float TimeUntil(const std::function<bool()>& condition, float limit = 100) {
    const double start = Time::Now();
    // An EXPECT, because ASSERT cannot be used in a function that returns a value. After a timeout
    // the result is roughly the limit, and the test has already been marked as failed.
    EXPECT_TRUE(WaitUntil(condition, limit));
    return static_cast<float>(Time::Now() - start);
  }

  AdBackend backend{resources};
};

TEST_F(AdPlaythrough, AsShippedNoAdShows) {
  Open("start");
  EnterTheShop();
  EXPECT_FALSE(WaitUntil([] { return BannerIsUp() || CardIsUp(); }, 20));
}

TEST_F(AdPlaythrough, BannersRotateCloseAndCoolDownOnTime) {
  ServeTheDemo();
  // With these networks empty no interstitial comes up to halt the clock on which the banner times
  // are measured. The banners still arrive.
  for (const char* network : {"AdMob", "VideoAds", "SuperAwesome"}) backend.SetOutcomes(network, "NoFill");
  InEarlierRun([this] { OpenWithAds(); });

  // With the server gone, the first run's settings and timings hold.
  backend.Unplug();
  OpenWithAds();
  std::vector<double> shown;
  Ads().OnBannerShown.Subscribe([&] { shown.push_back(Time::Now()); });
  EnterTheShop();
  EXPECT_FALSE(RemoteSettings::HasKey("AdsSettings"));
  AdsController::StartAds();  // a second start must leave no second set of timers
  EXPECT_LT(TimeUntil(BannerIsUp), 0.5F);
  // A rotation may leave a gap between two banners, so the period counts as over when no banner is
  // there before and after one more frame.
  const auto gone = [this] { return !BannerIsUp() && (game->RunFrame(), !BannerIsUp()); };
  game->Wait(0.5F);
  // Drops the first banner of the period, so that the list holds the rotations alone.
  shown.clear();
  // Of the 18 s, half a second has already passed.
  EXPECT_NEAR(TimeUntil(gone), 17.6F, 0.3F);
  // Rotations fall at about 5, 10 and 15 s; the next, at 20 s, would come after the period has
  // ended.
  ASSERT_EQ(shown.size(), 3);
  EXPECT_NEAR(shown[2] - shown[1], 5, 0.3);
  EXPECT_NEAR(TimeUntil(BannerIsUp), 10, 0.3F);

  GoHome();
  // The wait is longer than the 60 s between interstitials, so a timer of either format that
  // survived the way home would show.
  EXPECT_FALSE(WaitUntil([] { return BannerIsUp() || CardIsUp(); }, 70));
}

TEST_F(AdPlaythrough, ADisplayPeriodOpenedAgainLeavesNoTimerBehindForTheIntro) {
  ServeTheDemo();
  for (const char* network : {"AdMob", "VideoAds", "SuperAwesome"}) backend.SetOutcomes(network, "NoFill");
  OpenWithAds();
  EnterTheShop();
  ASSERT_TRUE(WaitUntil(BannerIsUp));
  game->Wait(1);
  // A banner that completes while one is shown opens a second period over the timers of the first.
  Ads().RequestBanner();
  game->Wait(1);

  GoHome();
  Ads().RequestBanner();  // so that a stray rotation would find a banner to show
  // 40 s outlast the rotation, the display period and the cool-down together (5 + 18 + 10), so any
  // of these timers left running would have fired.
  EXPECT_FALSE(WaitUntil(BannerIsUp, 40));
}

TEST_F(AdPlaythrough, TheBannerCoversNothingToTouchAtEitherShapeOfScreen) {
  ASSERT_NO_FATAL_FAILURE(MeetTheFirstCustomerPastTheShopsAd());
  Scoop(0);
  ASSERT_TRUE(WaitUntil(BannerIsUp));
  // Probes the centre and four points around it, with the radius in screen pixels. An object of
  // the interface at any of them means that a touch there would not reach the thing.
  const auto isClear = [](Component* thing, float radius) {
    const Vec2 centre = PointOf(*thing) * Screen::Size();
    for (const Vec2 side : {Vec2(0), Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
      if (UiTouches::ObjectAt(centre + side * radius)) return false;
    }
    return true;
  };
  // The shapes are 3:4 and 9:16. The short wait lets the layout follow the new size before
  // positions are read.
  for (const int width : {768, 576}) {
    Screen::Resize(width, 1024);
    game->Wait(0.1F);
    // Proves that the banner can be found by this kind of probe; without it, the checks below
    // would pass on an empty screen.
    ASSERT_TRUE(UiTouches::ObjectAt({width / 2.F, 980}));
    for (UIButton* button : Scene::FindAll<UIButton>())
      EXPECT_TRUE(isClear(button, 80)) << button->Object().name;
    for (PageHelperPoint* dot : Scene::FindAll<PageHelperPoint>()) EXPECT_TRUE(isClear(dot, 20));
    for (int tub = 0; tub < 4; ++tub) EXPECT_TRUE(isClear(&Tub(tub), 110));
  }
}

TEST_F(AdPlaythrough, AnInterstitialFallsThroughTakesAllTouchesAndHandsTheGameBack) {
  ServeTheDemo();
  // The first network fails and the second never answers, so the ad has to come from the third, as
  // the card's source line confirms.
  backend.SetOutcomes("AdMob", "Error");
  backend.SetOutcomes("VideoAds", "Silence");
  OpenWithAds();
  EnterTheShop();
  ASSERT_TRUE(WaitUntil(CardIsUp));
  EXPECT_THAT(The<UiText>("SampleCard/Source").text, testing::EndsWith("SuperAwesome"));
  TapUi("SampleCard/Close");
  const double closed = Time::Now();
  ASSERT_TRUE(WaitForCustomer());
  Scoop(0);

  // The next comes while a scoop is in the hand: after the cool-down, and 3.5 s of failing networks.
  game->Wait(55 - static_cast<float>(Time::Now() - closed));
  Carry(1, {0.2F, 0.45F});
  ASSERT_TRUE(WaitUntil(CardIsUp));
  EXPECT_NEAR(Time::Now() - closed, 63, 0.5);
  // The finger lifts while the card is up, so the game must cope with a drag whose end it may not
  // have seen.
  game->Up();
  EXPECT_TRUE(KivoBase::IsOnScreen());
  const double halted = Time::Now();
  const std::size_t balls = Balls().size();
  // These would add a ball and turn the view if the touches reached the game. The long wait then
  // shows that the clock stands still while frames go on.
  Swipe(PointOf(Tub(0)), ByCone({0, 1.5F}));
  Swipe({0.9F, 0.6F}, {0.1F, 0.6F});
  game->Wait(100);
  EXPECT_EQ(Time::Now(), halted);
  EXPECT_EQ(Balls().size(), balls);

  game->Back();
  game->Wait(3);
  EXPECT_FALSE(CardIsUp() || KivoBase::IsOnScreen());
  EXPECT_EQ(AudioListener::Volume(), 1);
  EXPECT_EQ(Sight(), 0);
  // The first ball alone is left: the scoop that was in the hand has not landed on the cone.
  EXPECT_EQ(Balls().size(), 1);
  Scoop(2);
  EXPECT_EQ(Balls().size(), 2);
}

TEST_F(AdPlaythrough, TheKitchenOpensWithAnAdOfItsOwnAndThenCarriesBanners) {
  ASSERT_NO_FATAL_FAILURE(MeetTheFirstCustomerPastTheShopsAd());
  Tap(Tub(3));
  ASSERT_TRUE(WaitUntil(CardIsUp));
  game->Back();
  ASSERT_TRUE(WaitForStep(SceneType::KitchenScene));
  EXPECT_TRUE(WaitUntil(BannerIsUp, 1));
}

TEST_F(AdPlaythrough, ADeactivatedSchedulerTakesItsBannerAwayAndStartsNothingMore) {
  ServeTheDemo();
  OpenWithAds("advertising");
  AdsPlaybackHandler scheduler;
  // Used before and after the deactivation, so that the same calls which brought a banner up are
  // shown to do nothing later.
  const auto start = [&] {
    scheduler.ActivateBanners();
    scheduler.PlayBannerAd();
  };
  scheduler.Initialize();
  start();
  // Waits for a loaded interstitial too. Otherwise ShowInterstitial below would have nothing to
  // show, and the final check would prove little.
  ASSERT_TRUE(WaitUntil([] { return BannerIsUp() && Ads().HasInterstitialAd(); }));

  scheduler.DeactivateAds();
  game->RunFrame();
  start();
  scheduler.ShowInterstitial();
  EXPECT_FALSE(WaitUntil([] { return BannerIsUp() || CardIsUp(); }, 40));
}

TEST_F(AdPlaythrough, TheExampleLevelShowsTheSettingsAndCountsARewardByTouches) {
  ServeTheDemo();
  Open("allexamples");
  Tap(The<InputDetector>("advertising"));
  ASSERT_TRUE(WaitUntil([] { return !Loader::IsLoading(); }));
  ASSERT_TRUE(Eventually([] { return Ads().AdvertisementEnabled(); }, [this] { game->RunFrame(); }));
  game->Wait(0.5F);
  EXPECT_EQ(The<UiText>("Priority").text,
            "Interstitial SDK Priority:\n\n1. AdMob\n2. VideoAds\n3. SuperAwesome\n");
  EXPECT_FALSE(Scene::FindObject("Play")->IsActive());
  TapUi("RequestReward");
  EXPECT_EQ(The<UiText>("Info").text,
            "Ads Info \n\nAPI Version: 2\nSegment: Demo\nAds Enabled: True\nHas Ad To Play: True");
  TapUi("Play");
  game->Wait(5);
  TapUi("SampleCard/Close");
  EXPECT_EQ(The<UiText>("Rewards").text, "Rewards Count: 1");
  TapUi("RequestBanner");
  TapUi("ShowBanner");
  EXPECT_TRUE(BannerIsUp());
  TapUi("HideBanner");
  EXPECT_FALSE(BannerIsUp());

  // Leaves the level with a banner up, to check that it goes away without a call to hide it.
  TapUi("RequestBanner");
  TapUi("ShowBanner");
  ASSERT_TRUE(BannerIsUp());
  Tap(The<InputDetector>("ToMenu"));
  EXPECT_TRUE(WaitUntil([] { return Scene::FindObject("Menu") != nullptr; }));
  EXPECT_FALSE(BannerIsUp());
}

/// Networks that do as they please, under settings that keep changing.
class AdChaos : public AdPlaythrough, public testing::WithParamInterface<int> {
 protected:
  // A choice listed more than once is drawn more often: "Fill" stands twice among eight outcomes
  // and so comes up in a quarter of the draws. The list must not be empty, since its size is the
  // divisor.
  template <class T>
  T Pick(std::initializer_list<T> choices) {
    return choices.begin()[random() % choices.size()];
  }

  void Use(bool enabled, std::string_view interstitials, std::string_view banners) {
    // Writes the settings to where the module keeps its stored copy and reloads them at once, so
    // they can change in mid-game without a request to the backend.
    Preferences::SetString("CachedRemoteSettings", AdBackend::Settings(enabled, interstitials, banners));
    KivoAdvertisementSettings::LoadSettings();
  }

  void Disturb() {
    // Twelve equal draws weigh the cases: outcomes and starting ads get two each, closing a card
    // gets the four left to the default, and the others get one.
    switch (random() % 12) {
      case 0:
        return Use(random() % 5 > 0,
                   Pick({"", "None", "AdMob", "VideoAds,AdMob", "SuperAwesome", "SuperAwesome,VideoAds,AdMob",
                         "AdMob,5,SuperAwesome"}),
                   Pick({"", "AdMob", "SuperAwesome", "AdMob,SuperAwesome", "SuperAwesome"}));
      case 1:
      case 2:
        return backend.SetOutcomes(Pick(kNetworks), Pick({"Fill", "Fill", "Fill 4", "Fill 35", "Broken, Fill",
                                                          "NoFill", "Error 3.5", "Silence, Fill"}));
      case 3:
        return Ads().RequestRewardInterstitialAd();
      case 4:
        // Tells the check in the test that no ad except an open card may exist until ads are
        // started again.
        adFree = true;
        return AdsController::StopCurrentAds();
      case 5:
      case 6:
        adFree = false;
        return AdsController::StartAds();
      case 7:
        game->SetPaused(true);
        return game->SetPaused(false);
      default:
        if (CardIsUp()) game->Back();
    }
  }

  static constexpr std::initializer_list<const char*> kNetworks{"AdMob", "VideoAds", "SuperAwesome",
                                                                "SuperAwesomeBanner"};
  // The sequence is fixed by the test parameter, so a failing seed can be run again.
  std::mt19937 random{static_cast<unsigned>(GetParam())};
  bool adFree = false;
};

TEST_P(AdChaos, NeverLeavesAControllerStuckOrTheGameBlocked) {
  // Stores short times in place of the demo's, so that many cycles fit into the run: the waits
  // average 0.72 s, about 430 s over 600 steps. Doubled braces are the format string's way of
  // writing single ones.
  data.Write("preferences.json",
             fmt::format(R"({{"CachedRemoteSettings": {}, "CachedInterstitialCoolDownTime": 4.0,
      "CachedBannerLifeTime": 6.0, "CachedBannerCoolDownTime": 3.0, "CachedBannerRotationTime": 2.0}})",
                         WriteData(AdBackend::Settings(true, "AdMob"))));
  OpenWithAds();
  EnterTheShop();
  for (int step = 0; step < 600; ++step) {
    Disturb();
    game->Wait(Pick({0.F, 0.02F, 0.1F, 0.5F, 3.F}));
    // Checked in both directions: a clock that stands still without a card means a stuck game, and
    // a card over a running clock means a game that plays on behind it.
    ASSERT_EQ(Time::Scale() == 0, Scene::Find<SampleAdCard>() != nullptr) << step;
    // Allows one banner, or none after a stop, plus the open card. Anything beyond that is an ad
    // that was left behind.
    ASSERT_LE(Scene::FindAll<SampleAd>().size(), (adFree ? 0 : 1) + (CardIsUp() ? 1 : 0)) << step;
    // The leaving buttons also make KivoBase report that it is on screen, so the check for a
    // blocked game has to wait until they are gone.
    const bool titleButtonsAreLeaving = Scene::Find<CPTweenerInOut>() != nullptr;
    if (KivoBase::IsOnScreen() && !CardIsUp() && !titleButtonsAreLeaving) {
      // Being on screen without a card may last for a moment between two states, but not longer
      // than 0.05 s.
      ASSERT_TRUE(WaitUntil([] { return CardIsUp() || !KivoBase::IsOnScreen(); }, 0.05F)) << step;
    }
  }

  // Had the buttons never finished leaving, the check above would have been skipped in every step.
  ASSERT_EQ(Scene::Find<CPTweenerInOut>(), nullptr);

  // Nothing is dropped or reset here: once the networks behave, both formats must come back by themselves.
  for (const char* network : kNetworks) backend.SetOutcomes(network, "Fill");
  Use(true, "AdMob,VideoAds,SuperAwesome", "SuperAwesome");
  AdsController::StartAds();
  int interstitials = 0;
  bool sawBanner = false;
  ASSERT_TRUE(WaitUntil(
      [&] {
        if (CardIsUp()) {
          game->Back();
          // A card counts once Back has really closed it. Two are required because the first may
          // have been up already when the disturbances ended.
          interstitials += CardIsUp() ? 0 : 1;
        }
        sawBanner |= BannerIsUp();
        return interstitials > 1 && sawBanner;
      },
      150));
  // Keeps further ads from interrupting the last check, that the game can still be played.
  AdsController::StopCurrentAds();
  ASSERT_TRUE(WaitForCustomer());
  Scoop(0);
  EXPECT_EQ(Balls().size(), 1);
}

// The end of the range is excluded, so the seeds are 1 to 4.
INSTANTIATE_TEST_SUITE_P(Seeds, AdChaos, testing::Range(1, 5));

}  // namespace
