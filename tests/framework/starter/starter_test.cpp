/*
 * Runs the start level from its splash to the loading of the game and its own removal. The video
 * is the usual course; a broken file, leaving the app or an old system leads to a logo shown for
 * about five seconds. A Google build that uses an expansion file holds the splash back until that
 * file is there. Device, settings and resources are set up before the level is opened, so that the
 * starter finds them as it begins.
 */
#include "engine/audio/audio_source.h"
#include "engine/core/application.h"
#include "engine/core/screen.h"
#include "engine/core/text.h"
#include "engine/io/files.h"
#include "engine/io/resources.h"
#include "engine/scene/levels.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "framework/base/base_test.h"
#include "framework/base/settings/kivo_game_settings_controller.h"
#include "framework/deploy/deploy_types.h"
#include "framework/starter/google_obb_handler.h"
#include "framework/starter/kivo_starter.h"
#include "framework/starter/kivo_starter_player.h"
#include "framework/starter/starter_types.h"
#include "platform/device.h"
#include "platform/video_player.h"

using namespace Kivo::Starter2;
using testing::ElementsAre;

namespace {

class StarterTest : public BaseTest {
 protected:
  StarterTest() {
    RegisterDeployTypes();
    RegisterStarterTypes();
    // The starter loads the level after its own as the game, here the empty one.
    resources.Write("LevelOrder.json", R"(["KivoStarter", "empty"])");
  }

  void Open() {
    Levels::Load("KivoStarter");
    RunFrames(2);
  }

  void BuildFor(std::string_view platform, std::string_view obbMode) {
    std::string settings = Resources::ReadBytes("KivoRuntimeSettings.json").value();
    settings = ReplaceAll(settings, R"("Platform": "Unknown")", fmt::format(R"("Platform": "{}")", platform));
    // The 5 differs from the version code 1, so a file name tells which of the two was used.
    settings = ReplaceAll(settings, R"("OBBVersion": "1")", R"("OBBVersion": "5")");
    resources.Write("KivoRuntimeSettings.json", ReplaceAll(settings, "None", obbMode));
  }

  void LeaveAndReturn() {
    engine.SetPaused(true);
    engine.SetPaused(false);
  }

  void ExpectTheLogoAndThenTheGame(std::string_view logo) {
    RunFor(2);
    EXPECT_EQ(At<UiImage>(logo).DrawnAlpha(), 1);
    EXPECT_TRUE(At<UiImage>(logo).IsEnabled());
    EXPECT_FALSE(Video().IsEnabled());
    // Returning must not start the logo again or load the game twice.
    LeaveAndReturn();
    RunFor(3.1F);
    EXPECT_FALSE(Levels::IsLoaded("empty"));
    RunFor(0.3F);
    EXPECT_TRUE(Levels::IsLoaded("empty"));
    RunFor(6);
    EXPECT_EQ(Logged("Loading the next scene."), 1);
  }

  static VideoPlayer& Video() { return At<VideoPlayer>("Video"); }
};

TEST_F(StarterTest, PlaysTheVideoLoadsTheGameAndGoesWhenReleased) {
  Screen::Resize(1080, 1920);
  Open();
  EXPECT_EQ(Video().clip->Name(), "video/splash_english");
  EXPECT_TRUE(At<AudioSource>("Video").IsPlaying());
  EXPECT_FLOAT_EQ(At<RectTransform>("Video").anchorMin.y, 0.0921875F);
  RunFor(2.4F);
  EXPECT_FALSE(Levels::IsLoaded("empty"));
  RunFor(3);
  ASSERT_TRUE(Levels::IsLoaded("empty"));
  // Must outlive the starter, which may remove only what is its own.
  const Ref<SceneObject> madeByTheGame = &Scene::Create("Made");

  KivoStarter& starter = *KivoStarter::Instance();
  starter.OnReleaseStart.Subscribe(this, [this] { heard.push_back("start"); });
  static int completions = 0;
  // The plus sign makes a plain function pointer, which can be recognised when it is subscribed
  // again. It cannot capture, so the counter is static.
  const auto count = +[] { ++completions; };
  KivoStarter::OnReleaseComplete.Subscribe(count);
  KivoStarter::OnReleaseComplete.Subscribe(count);
  starter.Release();
  starter.Release();
  EXPECT_THAT(heard, ElementsAre("start"));
  RunFor(0.8F);
  EXPECT_NEAR(At<UiImage>("Background").DrawnAlpha(), 0.5F, 0.02F);
  EXPECT_EQ(completions, 0);
  RunFor(0.9F);
  EXPECT_EQ(completions, 1);
  // The release has let go of its subscribers, so publishing again reaches neither of the two.
  KivoStarter::OnReleaseComplete.Publish();
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(KivoStarter::IsPresent());
  EXPECT_TRUE(madeByTheGame);
}

TEST_F(StarterTest, AReleaseWhileBusyWaitsOneFrame) {
  Open();
  KivoStarter::Instance()->Release();
  // The request is kept and carried out in the next frame.
  EXPECT_EQ(Logged("Releasing."), 0);
  RunFrames();
  EXPECT_EQ(Logged("Releasing."), 1);
}

TEST_F(StarterTest, ASecondStarterQuits) {
  Open();
  Levels::Load("KivoStarter", LoadMode::Additive);
  // The second starter quits before it plays anything.
  RunFrames();
  EXPECT_TRUE(Application::IsQuitting());
  EXPECT_EQ(Logged("Playing."), 1);
}

TEST_F(StarterTest, ASilencedSplashCanBeSkipped) {
  using namespace Kivo::Base;
  // Changed before the level opens, so the video starts without sound.
  KivoGameSettingsController::ChangeModuleState(KivoGameSettingsModuleType::MUSIC, false);
  Open();
  EXPECT_FALSE(At<AudioSource>("Video").IsPlaying());
  At<KivoStarterPlayer>("Splash").Skip();
  RunFrames(4);
  EXPECT_TRUE(Levels::IsLoaded("empty"));
}

TEST_F(StarterTest, ABrokenVideoGivesWayToTheLogo) {
  resources.Write("video/splash_english.ogv", "not a video");
  Open();
  ExpectTheLogoAndThenTheGame("Logo/English");
  EXPECT_EQ(Logged("VideoPlayer has reported an error: "), 1);
}

TEST_F(StarterTest, LeavingTheAppGivesWayToTheLogoInTheUsersLanguage) {
  Device::locale = "zh_TW";
  Open();
  EXPECT_EQ(Video().clip->Name(), "video/splash_chinese");
  // Leaving while the video plays ends it for good.
  LeaveAndReturn();
  ExpectTheLogoAndThenTheGame("Logo/Chinese");
}

TEST_F(StarterTest, AnOldSystemGetsTheLogo) {
  Device::apiLevel = 18;
  Open();
  ExpectTheLogoAndThenTheGame("Logo/English");
}

TEST_F(StarterTest, OnlyAGoogleBuildWaitsForAnExpansionFile) {
  BuildFor("Amazon", "ByVersionCode");
  Open();
  EXPECT_TRUE(Video().IsPlaying());
  // The mode asks for a file, but on this platform it has no effect.
  EXPECT_EQ(Logged("OBBDownloader"), 0);
}

TEST_F(StarterTest, AnExpansionFileThatIsThereIsNotFetched) {
  BuildFor("Google", "ByVersionCode");
  // The version code 1 names the file, not the setting 5; being there is enough, even empty.
  data.Write("Android/obb/com.mossberry.scoops/main.1.com.mossberry.scoops.obb", "");
  Open();
  LeaveAndReturn();
  EXPECT_EQ(Logged("Playing."), 1);
}

TEST_F(StarterTest, AMissingExpansionFileIsFetchedUntilItComes) {
  LoopbackServer store;
  BuildFor("Google", "BySettingsVersion");
  resources.Write("ServiceSettings.json", fmt::format(R"({{"ExpansionFilesUrl": "{}"}})", store.Url("/")));
  Open();
  // The store serves nothing yet, so the first request fails; the next follows after five seconds.
  ASSERT_TRUE(Await([&] { return Logged("Cannot download") == 1; }));
  EXPECT_FALSE(Video().IsPlaying());

  const std::string path = "/main.5.com.mossberry.scoops.obb";
  // With its reply held, the second request counts as stalled after 30 seconds.
  store.Serve(path, {.manner = LoopbackServer::Manner::Held});
  RunFor(5.1F);
  ASSERT_TRUE(Await([&] { return store.Requests().size() == 2; }));
  RunFor(30.1F);
  EXPECT_EQ(Logged("has stalled"), 1);

  // Served before the next attempt, which can then succeed.
  store.Serve(path, {.body = "levels"});
  RunFor(5.1F);
  ASSERT_TRUE(Await([&] { return Video().IsPlaying(); }));
  const std::string file = data / "Android/obb/com.mossberry.scoops/main.5.com.mossberry.scoops.obb";
  EXPECT_EQ(Files::Read(file), "levels");
  EXPECT_EQ(GoogleOBBHandler::GetFilePathInOBB("a"), "jar:file://" + file + "!/a");
  EXPECT_FALSE(Scene::FindObject("ExpansionDownloader"));
}

}  // namespace
