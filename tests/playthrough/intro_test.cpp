/*
 * Plays the opening scene by waiting, tapping and pressing Back, and checks what then shows,
 * sounds or loads. The tests move the clock by hand, so a check belongs to a known time after the
 * opening. Started clips pile up until a test takes them, so what counts as new depends on the
 * last take. An overlay is imitated by a flag on KivoBaseGameProxy, raised and lowered around a
 * tap.
 */
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/application.h"
#include "engine/core/missing.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "framework/base/modules/kivo_base_game_proxy.h"
#include "framework/base/settings/kivo_game_settings.h"
#include "framework/base/settings/kivo_game_settings_controller.h"
#include "game/shell/bridge/intro_scene_messenger.h"
#include "game/shell/bridge/kivo_framework_handler.h"
#include "game/shell/intro/intro_horn.h"
#include "game/shell/intro/intro_scene.h"
#include "game/shell/intro/intro_sound_helper.h"
#include "game/shell/loader/custom_loader.h"
#include "game/shell/steps/scene_step_manager.h"
#include "game/shell/ui/in_game_ui.h"
#include "playthrough/playthrough_test.h"
#include "toolkit/interaction/touch/input_detector.h"

using namespace Kivo::Base;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::StartsWith;

namespace {

constexpr float kUntilTheWave = 6;  // and until the parents' button has come in

class IntroTest : public PlaythroughTest {
 protected:
  void OpenAndWaitForTheWave() {
    Open("start");
    game->Wait(kUntilTheWave);
  }

  void TapStart() { Tap(The<InputDetector>("StartButton")); }

  // False at once when no load is running, so a tap that started nothing is not taken for a
  // finished load.
  bool FinishLoading() {
    return CustomLoader::IsLoading() && WaitUntil([] { return !CustomLoader::IsLoading(); });
  }

  // The first take throws away what has started so far: the arrival plays the same clip without a
  // tap, and would otherwise count as an answer.
  bool HornAnswers() {
    Audio::TakeStartedClips();
    Tap(The<IntroHorn>());
    return testing::Value(Audio::TakeStartedClips(), Contains("sound/intro/horn"));
  }

  static float StartScreenAlpha() { return The<Renderer>("StartScreen").OwnMaterial().GetFloat("_Alpha"); }
  static bool IsIn(std::string_view hand, std::string_view icecream) {
    return Scene::FindObject(icecream)->Parent() == Scene::FindObject(hand);
  }
};

TEST_F(IntroTest, TheBusArrivesAndTumboServesBothGuests) {
  Open("start");
  game->Wait(0.85F);
  EXPECT_NEAR(StartScreenAlpha(), 0.5F, 0.05F);
  EXPECT_LT(PointOf(The<IntroHorn>()).x, 0.25F);

  game->Wait(2.4F);
  EXPECT_FALSE(The<Renderer>("StartScreen").IsEnabled());
  EXPECT_EQ(Camera::Main()->Object().Position(), Scene::FindObject("FocusCamera")->Position());
  EXPECT_TRUE(IsIn("Tumbo/HandR", "ForPig") && IsIn("Tumbo/HandL", "ForHippo"));

  game->Wait(2.5F);
  EXPECT_TRUE(IsIn("Pig/HandL", "ForPig") && IsIn("Hippo/HandR", "ForHippo"));
  // Nothing has taken clips before, so the list goes back to the opening, and the greeting must
  // have come exactly once in 5.75 seconds.
  const auto sounds = Audio::TakeStartedClips();
  EXPECT_THAT(sounds, IsSupersetOf({"sound/intro/music", "sound/intro/buscome", "sound/intro/horn"}));
  EXPECT_THAT(sounds, Contains(StartsWith("sound/intro/tumbohello")).Times(1));

  const auto lamp = The<SpriteRenderer>("Logo").sprite;
  game->Wait(0.52F);
  EXPECT_NE(The<SpriteRenderer>("Logo").sprite, lamp);

  game->Wait(180);
  EXPECT_THAT(Audio::TakeStartedClips(), IsSupersetOf({"sound/intro/pighappy", "sound/intro/hippolaugh2"}));
  The<IntroSoundHelper>().OnAnimationEvent("NoSuchSound");
  // Each() also passes on an empty list: the rule is that nothing outside music/ is reported
  // missing, even after an event with an unknown name.
  EXPECT_THAT(Missing::Names(), Each(StartsWith("music/")));
}

TEST_F(IntroTest, StartAnswersOnlyAfterTheWaveAndNotUnderAnOverlay) {
  Open("start");
  // The first tap comes at 4.5 seconds, too early, and the second at 6, in time but under the
  // overlay.
  game->Wait(4.5F);
  TapStart();
  game->Wait(1.5F);
  KivoBaseGameProxy::SetIsModuleOnScreen(true);
  TapStart();
  EXPECT_FALSE(CustomLoader::IsLoading());

  KivoBaseGameProxy::SetIsModuleOnScreen(false);
  TapStart();
  EXPECT_EQ(CustomLoader::GetLoadingScene(), "icecreamlevel");
}

TEST_F(IntroTest, TheHornFinishesItsTuneBeforeItAnswersAgain) {
  OpenAndWaitForTheWave();
  EXPECT_TRUE(HornAnswers());
  // The tune ends between about 0.6 and 0.8 seconds after the first tap; the refused tap in
  // between must not start the wait anew.
  game->Wait(0.6F);
  EXPECT_FALSE(HornAnswers());
  game->Wait(0.2F);
  EXPECT_TRUE(HornAnswers());

  // Long enough for the tune to end, so that the refusal can come from the overlay alone.
  game->Wait(1);
  KivoBaseGameProxy::SetIsModuleOnScreen(true);
  EXPECT_FALSE(HornAnswers());
}

TEST_F(IntroTest, TheSceneryIsNarrowerOnANarrowScreen) {
  options.size = {640, 1024};
  Open("start");
  EXPECT_NEAR(Scene::FindObject("Backdrop")->LocalScale().x, 0.88F, 1e-4F);
}

TEST_F(IntroTest, BackQuitsUnlessAnOverlayIsUp) {
  OpenAndWaitForTheWave();
  KivoBaseGameProxy::SetIsModuleOnScreen(true);
  game->Back();
  EXPECT_FALSE(Application::IsQuitting());

  KivoBaseGameProxy::SetIsModuleOnScreen(false);
  game->Back();
  EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(IntroTest, IntoTheShopAndHomeAgain) {
  OpenAndWaitForTheWave();
  EXPECT_EQ(KivoGameSettings::Instance().customToggleTitle, "Vegetarian");
  const KivoFrameworkHandler* bridge = &The<KivoFrameworkHandler>();
  std::vector<std::string> notes;
  IntroSceneMessenger::OnStartingGame.Subscribe([&] { notes.emplace_back("starting"); });
  // Subscribed after the opening, so "reached" can come from the return home and not from the
  // first arrival.
  IntroSceneMessenger::OnReachedIntroScene.Subscribe([&] { notes.emplace_back("reached"); });

  TapStart();
  game->Back();  // counts for nothing during a load
  ASSERT_TRUE(FinishLoading());
  UIButton& home = *InGameUI::GetUIButton(UIButtonType::Home);
  ASSERT_TRUE(WaitUntil([&] { return home.IsTouchable(); }));

  // One press turns Home's face up, by key or by touch, and the next one counts.
  game->Back();
  game->Wait(0.7F);
  Tap(home);
  ASSERT_TRUE(FinishLoading());
  EXPECT_FALSE(Application::IsQuitting());
  EXPECT_NE(SceneStepManager::GetCurrentScene<IntroScene>(), nullptr);
  // No fade this time: on the first opening the start screen still has half its alpha after 0.85
  // seconds.
  EXPECT_EQ(StartScreenAlpha(), 0);
  EXPECT_FALSE(home.IsTouchable());

  game->Wait(kUntilTheWave);
  TapStart();
  EXPECT_TRUE(FinishLoading());
  EXPECT_THAT(notes, ElementsAre("starting", "reached", "starting"));
  EXPECT_EQ(&The<KivoFrameworkHandler>(), bridge);
}

TEST_F(IntroTest, TheStoredSwitchesSilenceTheGame) {
  using enum KivoGameSettingsModuleType;
  const auto volumeOf = [](std::string_view sound) { return The<AudioSource>(sound).Volume(); };
  // What this run stores is found by the next Open(), as after a restart. The volume is checked
  // above 0 first, so that the later 0 can be put down to the switch.
  InEarlierRun([&] {
    OpenAndWaitForTheWave();
    EXPECT_GT(volumeOf("IntroSounds/horn"), 0);
    KivoGameSettingsController::ChangeModuleState(SFX, false);
    EXPECT_EQ(volumeOf("IntroSounds/horn"), 0);
  });

  Open("start");
  game->Wait(1);
  EXPECT_EQ(volumeOf("IntroSounds/buscome"), 0);
  EXPECT_GT(volumeOf("IntroSounds/music"), 0);
  KivoGameSettingsController::ChangeModuleState(MUSIC, false);
  EXPECT_EQ(volumeOf("IntroSounds/music"), 0);
}

}  // namespace
