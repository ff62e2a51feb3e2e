/*
 * Plays the parents' corner of the title screen by taps, typed years and the back key, and checks
 * what is shown, logged, opened and stored. The tests reach the corner through OpenTitle and the
 * gate, and go on from the About Us card or straight from the settings page. None of them calls
 * UseBackend, so the content is the game's own or comes from a document that a test puts into
 * preferences.json. Whatever the game reads at its start, such as preferences, runtime data and
 * the device's values, has to be set before it opens.
 */
#include "engine/core/application.h"
#include "engine/core/screen.h"
#include "engine/io/preferences.h"
#include "engine/ui/ui_touches.h"
#include "framework/base/kivo_base.h"
#include "framework/base/settings/kivo_game_settings_controller.h"
#include "framework/crosspromotion/cp_controller.h"
#include "framework/crosspromotion/cp_manager.h"
#include "framework/crosspromotion/data/cp_data_manager.h"
#include "framework/crosspromotion/settings/cp_settings_ui_manager.h"
#include "framework/crosspromotion/web/cp_web_view_loading_overlay.h"
#include "game/shell/intro/intro_scene.h"
#include "game/shell/loader/custom_loader.h"
#include "game/shell/save/icecream_save_data_manager.h"
#include "game/shell/ui/in_game_ui.h"
#include "platform/native_review.h"
#include "platform/web_view/web_view.h"
#include "playthrough/corner_playthrough.h"
#include "toolkit/interaction/audio/audio_volume_control.h"
#include "toolkit/interaction/touch/input_detector.h"

using namespace Kivo::Base;
using namespace Kivo::CrossPromotion;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

namespace {

/// As shipped: with no backend.
class CornerTest : public CornerPlaythrough {
 protected:
  // Goes by way of the About Us card, so it does not suit a test in which the gate leads straight
  // to the settings.
  void OpenSettings() {
    OpenTitle();
    OpenAboutUs();
    Press("CPAboutUs/Settings");
  }
};

TEST_F(CornerTest, AboutUsLiesBehindTheGateAndShowsItsOwnContent) {
  OpenTitle();
  Press("ParentsButton");
  // The gate turns this year down: it goes away, as EnterYear expects, but nothing opens behind
  // it. PassGate enters 1985, which is let through.
  EnterYear("1066");
  EXPECT_FALSE(Shows("CPAboutUs/Card") || IsOnScreen());

  OpenAboutUs();
  EXPECT_EQ(TextAt("Header/Title"), "Hello, parents!");
  EXPECT_THAT(TextAt("Version/Text"),
              testing::MatchesRegex(R"(\[XP: 1.5.7_15\] \[A: .*\]\s\[1.0.0_Unknown_1.0.0\])"));
  EXPECT_FALSE(Shows("Newsletter") || Shows("RateUs"));
  // ElementsAre compares in order, so the links are pressed in the order in which their addresses
  // are listed below.
  for (const char* link : {"CPAboutUs/Privacy", "Support", "LearnMore/Button"}) Press(link);
  EXPECT_THAT(game->Opened(),
              ElementsAre("https://mossberry.example/privacy/", "https://support.mossberry.example/",
                          "https://mossberry.example/"));

  Press("CPAboutUs/Close");
  EXPECT_FALSE(Shows("CPAboutUs/Card") || IsOnScreen());
  EXPECT_THAT(Events(), IsSupersetOf({"Parents_Tap", "Parents_Enter", "Parents_PrivacyPolicyTap",
                                      "Parents_SupportTap", "Parents_ExpandTextTap"}));
  EXPECT_THAT(server.Requests(), testing::IsEmpty());
}

TEST_F(CornerTest, ThePromotionButtonComesWithItsOwnPictureAndOpensTheOverlayWithNoPage) {
  OpenTitle();
  EXPECT_FALSE(Shows("CPNews/Face") || Shows("CPPromo/PopUp"));
  Press("CPPromo/Face");
  game->RunFrame();
  EXPECT_TRUE(CPWebViewLoadingOverlay::Instance().IsVisible() && IsOnScreen());
  // With no backend there is no page to load, so the overlay stands alone, and a single back takes
  // it away.
  EXPECT_EQ(Scene::Find<WebView>(), nullptr);
  game->Back();
  EXPECT_FALSE(CPWebViewLoadingOverlay::Instance().IsVisible() || IsOnScreen());
  EXPECT_THAT(Events(), Contains("CrossPromo_Enter"));
}

TEST_F(CornerTest, BackLeavesOneLayerAtATimeEvenAfterAButtonHasMoved) {
  OpenSettings();
  // Has to be read while the window is open: closing it brings the threshold from 28 back to 10.
  // The pair below compares both readings.
  const int thresholdWhileOpen = UiTouches::dragThreshold;
  // Moves the promotion out while two layers lie open, and gives the motion time to end before the
  // first back.
  CPController::AnimateCrossPromotionOut();
  game->Wait(1.5F);

  game->Back();
  EXPECT_FALSE(Shows("CPSettings/Window"));
  EXPECT_TRUE(Shows("CPAboutUs/Card"));
  EXPECT_EQ(std::pair(thresholdWhileOpen, UiTouches::dragThreshold), std::pair(28, 10));
  game->Back();
  // The second back takes only the card. The game quits on the third, when no layer is left to
  // close.
  EXPECT_FALSE(Shows("CPAboutUs/Card") || Application::IsQuitting());
  game->Back();
  EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(CornerTest, TheSwitchesWorkAndSurviveARestart) {
  InEarlierRun([&] {
    OpenSettings();
    EXPECT_EQ(TextAt("CPSettings/Custom/Title"), "Vegetarian");
    EXPECT_EQ(TextAt("CPSettings/Custom/State"), "No");
    EXPECT_FALSE(Shows("CPSettings/Privacy"));
    // Sound is flipped twice and so ends where it began, at 1, while Music ends at 0 and Custom
    // goes from "No" to "Yes". The next run has to show these same three states.
    for (const char* row : {"Sound", "Music", "Custom", "Sound"})
      Press(fmt::format("CPSettings/{}/Track", row));
    EXPECT_EQ(AudioVolumeControl::getSoundVolume(), 1);
    EXPECT_EQ(AudioVolumeControl::getMusicVolume(), 0);
  });

  OpenSettings();
  EXPECT_EQ(TextAt("CPSettings/Sound/State"), "On");
  EXPECT_EQ(TextAt("CPSettings/Music/State"), "Off");
  EXPECT_EQ(TextAt("CPSettings/Custom/State"), "Yes");
  EXPECT_TRUE(KivoGameSettingsController::GetModuleStatus(KivoGameSettingsModuleType::CUSTOM));
}

TEST_F(CornerTest, ARowShownForTheBackendAndForTheGameReportsEachFlipTwice) {
  // The document is stored as a JSON string within JSON, so its own quotes have to arrive with
  // their backslashes, which the raw string of the last case keeps. It is written before
  // OpenSettings starts the game, so each case needs a run of its own.
  const auto flipsWith = [&](std::string_view document, KivoGameSettingsModuleType type, const char* row) {
    data.Write("preferences.json", fmt::format(R"({{"CPDataCache": "{}"}})", document));
    OpenSettings();
    int flips = 0;
    // Adds 1 for a notice about the row under test and 0 for any other.
    KivoGameSettingsController::OnSettingsDataChangedWithType.Subscribe(
        &The<CPSettingsUIManager>(), [&](KivoGameSettingsModuleType changed) { flips += changed == type; });
    Press(fmt::format("CPSettings/{}/Track", row));
    return flips;
  };
  using enum KivoGameSettingsModuleType;
  // The game's own rows are the backend's too only when its document has a settings list.
  InEarlierRun([&] {
    KivoGameSettingsController::EnableUIPanel(CPSettingsUIPanels::CustomUIPanel);
    EXPECT_EQ(flipsWith("{}", CUSTOM, "Custom"), 1);
  });
  InEarlierRun([&] { EXPECT_EQ(flipsWith("{}", SFX, "Sound"), 1); });
  EXPECT_EQ(flipsWith(R"({\"settingsModules\": [\"SFX\"]})", SFX, "Sound"), 2);
}

TEST_F(CornerTest, OnlyAConfirmedResetThrowsTheProgressAway) {
  OpenSettings();
  const int atFirst = IcecreamSaveDataManager::GetMoney();
  IcecreamSaveDataManager::AddMoney(7);
  // Puts the added money into the save as well. Otherwise the load at the end would give the first
  // amount even if the reset had left the save alone.
  IcecreamSaveDataManager::Save();
  Press("CPSettings/Reset");
  Press("Confirmation/No");
  Press("CPSettings/Reset");
  game->Back();
  EXPECT_EQ(IcecreamSaveDataManager::GetMoney(), atFirst + 7);

  // Back with the question open has closed the settings window too, so the way in starts from the
  // card again, and the question must not come back with the window.
  Press("CPAboutUs/Settings");
  EXPECT_FALSE(Shows("Confirmation"));
  Press("CPSettings/Reset");
  Press("Confirmation/Yes");
  EXPECT_EQ(IcecreamSaveDataManager::GetMoney(), atFirst);
  // Reads the save again, which shows that the reset reached the stored progress and not just the
  // value in memory.
  IcecreamSaveDataManager::Load();
  EXPECT_EQ(IcecreamSaveDataManager::GetMoney(), atFirst);
  EXPECT_THAT(Events(), Contains("Settings_ResetData").Times(1));
}

TEST_F(CornerTest, WithTheSettingsPageOnlyTheGateLeadsStraightToIt) {
  EditRuntimeData(R"("overlayMode": 0)", R"("overlayMode": 1)");
  // An empty link in a stored document leaves the default in place.
  data.Write("preferences.json", R"({"CPDataCache": "{\"aboutUs\": {\"privacyPolicy\": {\"url\": \"\"}}}"})");
  OpenTitle();
  // Shows that the stored document was taken. If it had been ignored, the default privacy link
  // below would prove nothing about the empty one.
  ASSERT_NE(CPDataManager::Data(), nullptr);
  EXPECT_EQ(CPManager::Instance()->CPModuleList().size(), 2U);
  // The second visit shows that closing the window leaves the corner ready to open again. Each
  // visit opens the privacy link once, which makes the two expected below.
  for (int visit = 0; visit < 2; ++visit) {
    OpenAboutUs();
    EXPECT_FALSE(Shows("CPAboutUs/Card"));
    Press("CPSettings/Privacy");
    Press("CPSettings/Window/Close");
    EXPECT_FALSE(IsOnScreen());
  }
  EXPECT_THAT(game->Opened(), Contains("https://mossberry.example/privacy/").Times(2));
  game->Back();
  EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(CornerTest, AWideScreenGetsTheLandscapeLayoutsInItsOwnLanguage) {
  Device::locale = "de_DE";
  Open("start");
  // The game is opened by hand so that the new size is in place before OpenSettings builds on it;
  // the locale is set earlier still, before the start.
  Screen::Resize(1366, 768);
  OpenSettings();
  EXPECT_EQ(Scene::FindObject("CPSettings/Portrait"), nullptr);
  Press("CPSettings/Landscape/Music");
  EXPECT_EQ(TextAt("CPSettings/Heading"), "Einstellungen");
  EXPECT_EQ(TextAt("CPSettings/Music/State"), "Aus");
}

TEST_F(CornerTest, TheFifthLaunchAsksForAReviewOnce) {
  Device::system = Device::System::IOS;
  Device::systemVersion = "12.0";
  // The launch under test raises the stored 4 to 5, the count that brings the request. One request
  // is there by the end of the first visit, and the second visit adds none.
  data.Write("preferences.json", R"({"GameLaunchCount": 4})");
  int requests = 0;
  NativeReview::OnRequested.Subscribe([&] { ++requests; });
  OpenTitle();
  for (int visit = 0; visit < 2; ++visit) {
    OpenAboutUs();
    game->Back();
    EXPECT_EQ(requests, 1);
  }
  EXPECT_EQ(Preferences::GetInt("GameLaunchCount"), 5);
}

TEST_F(CornerTest, TheButtonComesInEvenIfTheMascotWavesBeforeTheCornerHasLoaded) {
  Open("start");
  // The wave is early only while modules are still loading, so the test would be empty if they
  // were done by now.
  ASSERT_FALSE(CPManager::IsAllModuleLoaded());
  Scene::Find<IntroScene>()->Invoke("OnTumboWave", 0);
  bool launched = false;
  // Marks the end of the launch. The button has to show by then without a second wave.
  KivoBase::Instance().OnUtilitiesAndModulesLaunched.Subscribe([&] { launched = true; });
  ASSERT_TRUE(Await([&] { return launched; }));
  EXPECT_TRUE(Shows("ParentsButton"));
}

TEST_F(CornerTest, TheButtonStaysOutOfTheShopAndWorksAgainAtHome) {
  OpenTitle();
  Tap(The<InputDetector>("StartButton"));
  UIButton& home = *InGameUI::GetUIButton(UIButtonType::Home);
  ASSERT_TRUE(WaitUntil([&] { return !CustomLoader::IsLoading() && home.IsTouchable(); }));
  EXPECT_FALSE(Shows("ParentsButton") || IsOnScreen());

  game->Back();
  game->Wait(0.7F);
  game->Back();
  // Waits for the loader as well as the button, so that OpenAboutUs does not press while the title
  // screen is still loading.
  ASSERT_TRUE(WaitUntil([] { return Shows("ParentsButton") && !CustomLoader::IsLoading(); }, 4));
  OpenAboutUs();
  EXPECT_TRUE(Shows("CPAboutUs/Card"));
}

}  // namespace
