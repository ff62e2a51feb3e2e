/*
 * Boots the game and hands control from one step to the next. A switch runs through GoToScene,
 * Enter and OnCameraMoveFinish: the old step is let go, the new one is initialised, and it starts
 * only when the camera has arrived. A step that is not registered goes to GameSceneLoader instead.
 * The switching state is static, but the camera subscription is held by the instance, so Awake has
 * to come before any switch.
 */
#include "game/shell/steps/scene_step_manager.h"

#include <algorithm>

#include "engine/core/application.h"
#include "engine/scene/levels.h"
#include "game/gameplay/icecream/icecream_texture_helper.h"
#include "game/shell/save/icecream_save_data_manager.h"
#include "game/shell/steps/camera_helper.h"
#include "game/shell/steps/game_scene_loader.h"
#include "game/shell/steps/music_suplier.h"
#include "game/shell/ui/in_game_ui.h"
#include "toolkit/interaction/audio/music_manager.h"
#include "toolkit/interaction/touch/input_detector.h"

namespace {

constexpr float kStartDelay = 0.1F;    // by then the buttons' level is there
constexpr float kShortestMove = 0.1F;  // a camera move no longer than this is a cut

}  // namespace

void SceneStepManager::Describe(Type<SceneStepManager>& type) {
  type.Field("sceneToStart", &SceneStepManager::sceneToStart)
      .Method("StartGame", &SceneStepManager::StartGame);
}

void SceneStepManager::GoToScene(SceneType sceneType, float transsitionTime) {
  if (GameSceneLoader::IsLoadingLevel()) return;
  // Lets an Enter that is still running further up the stack see that a newer switch has overtaken
  // it.
  ++switchCount;
  // Dropped before the move is cancelled, so that the old move can no longer start a step.
  CameraHelper::OnCameraMoveFinish.Unsubscribe(instance.Get(), OnCameraMoveFinish);
  CameraHelper::CancelMove();

  // After a switch that had to load a level, currentScene is null and the type is kept. Going from
  // A to an unloaded B stores A, and the second call for B, once it is loaded, still leaves A.
  if (currentScene) previousSceneType = currentScene->GetSceneType();
  currentScene = nullptr;
  if (GameScene* scene = GetSceneByType(sceneType)) {
    Enter(*scene, transsitionTime);
  } else {
    GameSceneLoader::LoadScene(sceneType);
  }
}

GameScene* SceneStepManager::GetSceneByType(SceneType sceneType) {
  const auto found = std::ranges::find(activeSceneList, sceneType, &GameScene::GetSceneType);
  return found == activeSceneList.end() ? nullptr : *found;
}

void SceneStepManager::Awake() {
  if (!BecomeInstance(instance)) return;
  previousSceneType = SceneType::None;
  Object().KeepAcrossLoads();
  InitializeGame();
}

void SceneStepManager::Start() {
  Application::targetFrameRate = 60;
  Input::SetMultiTouch(false);
  Invoke("StartGame", kStartDelay);
}

void SceneStepManager::InitializeGame() const {
  // Additive, so the buttons join the level that is open instead of replacing it.
  if (!InGameUI::Instance()) Levels::Load("ingameui", LoadMode::Additive);
  IcecreamSaveDataManager::Load();
  IcecreamTextureHelper();
  InputDetector::considerOnlyColliderWithScriptAttached = true;
  MusicManager::SetClipNameSupplier(MusicSuplier::SupplyMusicClipForScene);
  MusicManager::StartMusicFor(GameSceneLoader::GetLevelName(sceneToStart->GetSceneType()));
}

void SceneStepManager::StartGame() {
  // One slow first frame, or another level's load ahead of it, can make the buttons late.
  if (!InGameUI::Instance()) return Invoke("StartGame", 0);
  // Has to come before GoToScene, as Enter hides buttons through the list that this fills.
  InGameUI::Instance()->Initialize();
  InGameUI::Instance()->OnUIButtonTouch.Subscribe(this, &SceneStepManager::OnUIButtonTouch);
  GoToScene(sceneToStart->GetSceneType(), 0);
}

void SceneStepManager::OnUIButtonTouch(UIButtonType type) {
  if (currentScene) currentScene->OnUIButtonTouch(type);
}

void SceneStepManager::Enter(GameScene& scene, float transsitionTime) {
  const int thisSwitch = switchCount;
  InGameUI::HideAllButtons();
  currentScene = &scene;
  scene.InitializeScene();
  // InitializeScene may call GoToScene itself. Going on would then move the camera to this step's
  // view although another step is current.
  if (switchCount != thisSwitch) return;  // the step has passed on to another already

  Input::SetMultiTouch(false);
  // Held by the manager, so that a check for forgotten subscribers can name it.
  CameraHelper::OnCameraMoveFinish.Subscribe(instance.Get(), OnCameraMoveFinish);
  CameraHelper::MoveCamera(*Camera::Main(), *scene.GetStartCamera(),
                           transsitionTime <= kShortestMove ? 0 : transsitionTime);
}

void SceneStepManager::OnCameraMoveFinish() {
  // Unsubscribed first, because StartScene may switch steps, and doing it afterwards would take
  // away the new switch's subscription.
  CameraHelper::OnCameraMoveFinish.Unsubscribe(instance.Get(), OnCameraMoveFinish);
  if (currentScene) currentScene->StartScene();
}
