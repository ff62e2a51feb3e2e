/*
 * Checks how the game moves between its steps, both inside a level and across a level load, and
 * how the on-screen buttons follow. The fixture places the real game template with three
 * NotingStep objects, which write each hook they receive to a shared list. A switch through
 * SceneStepManager enters the new step, moves the main camera to that step's view and starts the
 * step once the move has finished. Other tests drive CustomLoader through its events, or press
 * buttons and see which step hears of it.
 */
#include "engine/animation/animation.h"
#include "engine/core/enum_names.h"
#include "engine/render/renderer.h"
#include "engine/scene/component_types.h"
#include "engine/scene/levels.h"
#include "game/game_types.h"
#include "game/shell/loader/custom_loader.h"
#include "game/shell/steps/camera_helper.h"
#include "game/shell/steps/scene_step_manager.h"
#include "game/shell/steps/target_camera.h"
#include "game/shell/ui/in_game_ui.h"
#include "support/engine_test.h"
#include "toolkit/interaction/interaction_types.h"
#include "toolkit/media/media_types.h"

using enum SceneType;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Shared by all tests in this file: an entry left behind by one would fail the check in the next
// one's constructor.
std::vector<std::string> calls;

// Hands over the list and leaves it empty, so each check covers just the calls since the one
// before.
std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

class NotingStep : public GameScene {
  void Note(std::string_view what) { calls.push_back(fmt::format("{} {}", Object().name, what)); }
  void InitializeScene() override { Note("entered"); }
  void StartScene() override { Note("started"); }
  void OnUIButtonTouch(UIButtonType type) override { Note(EnumName(type)); }
};

/// The real buttons and loader around three steps, of which A is current.
class StepsTest : public EngineTest {
 protected:
  StepsTest() {
    // The types have to be registered before Place, which looks components up by name.
    RegisterInteractionTypes();
    RegisterMediaTypes();
    RegisterGameTypes();
    ComponentTypes::Add<NotingStep>("NotingStep");
    Place(R"([
      {"template": "prefab/shell/game", "components": {"SceneStepManager": {"sceneToStart": "A"}}},
      {"name": "Main", "tag": "MainCamera", "components": {"Camera": {"fieldOfView": 20}}},
      {"name": "A", "components": {"NotingStep": {"sceneType": "MakeIcecreamScene"}}},
      {"name": "B", "position": [8, 0, 0], "tag": "MainCamera", "components": {
        "Camera": {"fieldOfView": 60}, "TargetCamera": {},
        "NotingStep": {"sceneType": "EatIcecreamScene", "startCamera": "."}}},
      {"name": "C", "position": [0, 8, 0], "components": {
        "Camera": {}, "TargetCamera": {}, "NotingStep": {"sceneType": "CashRegisterScene", "startCamera": "."}}}])");
    RunFor(0.2F);
    EXPECT_THAT(TakeCalls(), ElementsAre("A entered", "A started"));
  }

  // Looks at drawing alone; a button can be drawn and still refuse touches.
  static bool IsDrawn(UIButtonType type) {
    return InGameUI::GetUIButton(type)->GetInChildren<Renderer>()->IsEnabled();
  }
};

TEST_F(StepsTest, AStepStartsWhenTheCameraHasEasedOntoItsView) {
  SceneStepManager::GoToScene(EatIcecreamScene, 2);
  RunFor(0.5F);
  // A quarter of the time covers an eighth of the way because the move starts slowly: 8 / 8 = 1
  // for the position and 20 + 40 / 8 = 25 for the lens.
  EXPECT_NEAR(At("Main").Position().x, 1, 0.1F);
  EXPECT_NEAR(Camera::Main()->fieldOfView, 25, 0.5F);
  EXPECT_THAT(TakeCalls(), ElementsAre("B entered"));

  // A camera takes one move at a time. This one is refused and logged, and the first goes on to
  // B's view.
  CameraHelper::MoveCamera(*Camera::Main(), At<Camera>("C"), 0);
  EXPECT_THAT(log, Contains("CameraHelper: camera(Main) in use!"));
  RunFor(1.5F);
  EXPECT_EQ(At("Main").Position(), Vec3(8, 0, 0));
  EXPECT_EQ(Camera::Main()->fieldOfView, 60);
  EXPECT_THAT(TakeCalls(), ElementsAre("B started"));

  SceneStepManager::GoToScene(CashRegisterScene, 0.1F);
  // No frame has run since the switch: a move as short as 0.1 s is finished within the call.
  EXPECT_THAT(TakeCalls(), ElementsAre("C entered", "C started"));
  EXPECT_EQ(SceneStepManager::GetPreviousSceneType(), EatIcecreamScene);
}

TEST_F(StepsTest, CleaningTheCameraEventNamesTheClassOfEachSubscriberAndDropsIt) {
  SceneStepManager::GoToScene(EatIcecreamScene, 2);
  // Adds a second subscriber next to the step manager, which is waiting for the move to end.
  CameraHelper::OnCameraMoveFinish.Subscribe(&At<TargetCamera>("C"), [] {});
  log.clear();
  CameraHelper::CleanStaticEvents();
  EXPECT_THAT(log, ElementsAre("OnCameraMoveFinish is not cleaned up! SceneStepManager", "Clean!",
                               "OnCameraMoveFinish is not cleaned up! TargetCamera", "Clean!"));
  RunFor(3);
  EXPECT_THAT(TakeCalls(), ElementsAre("B entered")) << "the step manager no longer hears the move end";
}

TEST_F(StepsTest, ASwitchCancelsTheMoveOfTheOneBefore) {
  SceneStepManager::GoToScene(EatIcecreamScene, 2);
  RunFor(1);
  SceneStepManager::GoToScene(CashRegisterScene, 0.5F);
  RunFor(3);
  // B is entered but never started, since the end of its move was cancelled along with it.
  EXPECT_THAT(TakeCalls(), ElementsAre("B entered", "C entered", "C started"));
  EXPECT_EQ(At("Main").Position(), Vec3(0, 8, 0));
}

TEST_F(StepsTest, ALevelThatGoesInMidMoveFreesTheCamera) {
  SceneStepManager::GoToScene(EatIcecreamScene, 2);
  Levels::Load("empty");
  RunFrames();
  Place(R"([{"tag": "MainCamera", "components": {"Camera": {}}},
            {"name": "D", "components": {"NotingStep": {"sceneType": "PurchaseScene"}}}])");
  SceneStepManager::GoToScene(PurchaseScene, 0);
  RunFor(3);
  // D could not start if the camera were still marked as in use by the move that went away with
  // its level.
  EXPECT_THAT(TakeCalls(), ElementsAre("B entered", "D entered", "D started"));
}

TEST_F(StepsTest, ALoadRaisesItsEventsInOrder) {
  const auto note = [this](auto& event, const char* what) {
    // Each entry also records IsLoading, which has to be true still at "complete" and false by
    // "out".
    event.Subscribe(this, [what] { calls.push_back(fmt::format("{} {}", what, CustomLoader::IsLoading())); });
  };
  note(CustomLoader::OnStartLoadSequence, "start");
  note(CustomLoader::OnLoadAnimationInComplete, "in");
  note(CustomLoader::OnLoadAdditionalScenes, "more");
  note(CustomLoader::OnLoadSequenceComplete, "complete");
  note(CustomLoader::OnLoadAnimationOutComplete, "out");
  std::vector<float> progress;
  CustomLoader::OnLoadingProgress.Subscribe(this, [&](float value) { progress.push_back(value); });

  CustomLoader::LoadScene("flavours");
  // A request made during a load is dropped, so the active level at the end is flavours.
  CustomLoader::LoadScene("drag");
  RunFor(6);
  EXPECT_THAT(TakeCalls(), ElementsAre("start true", "in true", "more true", "complete true", "out false"));
  EXPECT_TRUE(std::ranges::is_sorted(progress));
  EXPECT_EQ(progress.back(), 1);
  EXPECT_EQ(Levels::ActiveName(), "flavours");
  // The loader has removed itself, and step A has gone with the old level.
  EXPECT_FALSE(Scene::Find<CustomLoader>() || SceneStepManager::GetSceneByType(MakeIcecreamScene));
}

TEST_F(StepsTest, TheExternalCheckHoldsTheCurtainOnlyInALevelWithATextureLoader) {
  bool ready = false;
  CustomLoader::externalLoadCompleteCheck = [&] { return ready; };
  // The check would answer false here, but this level has no texture loader and so never waits for
  // it.
  CustomLoader::LoadScene("empty");
  RunFor(2);
  EXPECT_FALSE(CustomLoader::IsLoading());

  CustomLoader::LoadScene("atlases");
  RunFor(3);
  EXPECT_TRUE(CustomLoader::IsLoading());
  ready = true;
  RunFor(1);
  EXPECT_FALSE(CustomLoader::IsLoading());
}

TEST_F(StepsTest, TheBlenderFillsAndShakesOnTheWayToTheKitchen) {
  CustomLoader::LoadScene("kitchenlevel");
  RunFor(0.2F);
  EXPECT_FALSE(At("Progress/Icecream").IsActive());

  const Animation& mixer = At<Animation>("Mixer");
  // Progress is raised by hand to fix the values: 0 leaves the mixer at rest, and 0.4 sets it
  // going and fills the glass to about 0.49.
  CustomLoader::OnLoadingProgress.Raise(0);
  EXPECT_FALSE(mixer.IsPlaying());
  CustomLoader::OnLoadingProgress.Raise(0.4F);
  EXPECT_TRUE(mixer.IsPlaying("MixerAniState1"));
  const float level = At("Smoothie").LocalScale().y;
  EXPECT_NEAR(level, 0.49F, 0.01F);

  RunFor(0.2F);
  EXPECT_TRUE(mixer.IsPlaying("MixerAniState2"));
  EXPECT_EQ(At("Smoothie").LocalScale().y, level) << "the filling follows the load, not the clock";
}

TEST_F(StepsTest, ASwitchDuringALoadIsDropped) {
  // No step of this type is in the level, so the switch turns into a load of the kitchen's level.
  // Until that ends there is no current step, and the second switch must not disturb it.
  SceneStepManager::GoToScene(KitchenScene, 0);
  SceneStepManager::GoToScene(EatIcecreamScene, 0);
  EXPECT_THAT(TakeCalls(), IsEmpty());
  EXPECT_EQ(SceneStepManager::GetCurrentScene(), nullptr);
  EXPECT_EQ(SceneStepManager::GetPreviousSceneType(), MakeIcecreamScene);
  EXPECT_EQ(CustomLoader::GetLoadingScene(), "kitchenlevel");
}

TEST_F(StepsTest, HomeCountsOnlyWhileItsFaceIsUpAndBackComesFirst) {
  // Runs on, presses the back button and returns what the step heard. The times add up from call
  // to call.
  const auto pressAfter = [this](float seconds) {
    RunFor(seconds);
    InGameUI::OnAndroidBackButtonTouch();
    return TakeCalls();
  };
  EXPECT_THAT(pressAfter(0), IsEmpty());
  InGameUI::ShowUIButton(UIButtonType::Home);
  // Presses at 1 s and 1.4 s after Home is shown are ignored, the one at 1.6 s counts, and by 3.6
  // s the button no longer responds.
  EXPECT_THAT(pressAfter(1), IsEmpty());
  EXPECT_THAT(pressAfter(0.4F), IsEmpty());
  EXPECT_THAT(pressAfter(0.2F), ElementsAre("A Home"));
  EXPECT_THAT(pressAfter(2), IsEmpty());

  // Home has not been hidden, but Back takes the press before it.
  InGameUI::ShowUIButton(UIButtonType::Back);
  EXPECT_THAT(pressAfter(1), ElementsAre("A Back"));
}

TEST_F(StepsTest, DoneSlidesAwayUnlessShownAgainAndASwitchHidesItForGood) {
  using enum UIButtonType;
  InGameUI::ShowUIButton(Done);
  RunFor(1);
  InGameUI::HideUIButton(Done, false);
  // Touch is switched off at once, while the button is still sliding away.
  EXPECT_FALSE(InGameUI::GetUIButton(Done)->IsTouchable());
  RunFor(0.4F);
  // Showing it during the slide has to cancel the hiding; otherwise the end of the slide would
  // switch it off again.
  InGameUI::ShowUIButton(Done);
  RunFor(1);
  EXPECT_TRUE(IsDrawn(Done));
  EXPECT_EQ(InGameUI::GetUIButton(Done)->Object().LocalPosition().y, -1);

  InGameUI::ShowUIButton(Home);
  InGameUI::ShowUIButton(Done);
  SceneStepManager::GoToScene(EatIcecreamScene, 0);
  RunFor(1);
  // The switch hides Done but leaves Home as it was.
  EXPECT_FALSE(IsDrawn(Done));
  EXPECT_TRUE(IsDrawn(Home));
}

TEST_F(StepsTest, PageDotsShareTheLightBetweenTwoPages) {
  PagePositionHelper& pages = *InGameUI::GetPageHelper();
  const auto blendsAt = [&](float position) {
    RunFrames();
    pages.SetPointPosition(position);
    std::vector<float> blends;
    for (Renderer* dot : pages.GetAllInChildren<Renderer>())
      blends.push_back(dot->OwnMaterial().GetFloat("_Blend"));
    return blends;
  };
  // There are no dots before Initialize, and setting a position then has to do nothing.
  EXPECT_THAT(blendsAt(1), IsEmpty());
  pages.Initialize(PaginaterType::Shop, 3, 0, 10);
  // The range 0 to 10 puts the three dots at 0, 5 and 10. Position 1.25 is a quarter of the way to
  // the second, which gives 0.75 and 0.25.
  EXPECT_THAT(blendsAt(1.25F), ElementsAre(0.75F, 0.25F, 0));
  EXPECT_THAT(blendsAt(10), ElementsAre(0, 0, 1));
  // A range of no width must still light its one dot instead of dividing by zero.
  pages.Initialize(PaginaterType::Kitchen, 1, 4, 4);
  EXPECT_THAT(blendsAt(4), ElementsAre(1));
}

}  // namespace
