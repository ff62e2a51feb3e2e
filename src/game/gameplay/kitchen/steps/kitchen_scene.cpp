/*
 * Runs the blending step from its setup to the show of the new taste or the way back to the shop.
 * Setup joins the page container to the blender, and the container calls `FocusCamera` when its
 * ingredients leave. `KitchenSceneDone` makes them leave and queues the next step, which the Back
 * button can still call off.
 */
#include "game/gameplay/kitchen/steps/kitchen_scene.h"

#include "game/gameplay/icecream/icecream.h"
#include "game/gameplay/kitchen/blender/blender.h"
#include "game/gameplay/kitchen/ingredients/stuff_in_blender.h"
#include "game/gameplay/kitchen/pages/kitchen_container.h"
#include "game/gameplay/kitchen/pages/swap_page_drag_checker.h"
#include "game/shell/sound/icecream_sound_effect_helper.h"
#include "game/shell/sound/sound_manager.h"
#include "game/shell/steps/camera_helper.h"
#include "game/shell/steps/scene_step_manager.h"
#include "game/shell/ui/in_game_ui.h"

namespace {

// Seconds.
constexpr float kMusicFadeIn = 2;
constexpr float kCameraMoveTime = 1;
constexpr float kShowDelay = 1.5F;

}  // namespace

void KitchenScene::Describe(Type<KitchenScene>& type) {
  type.Base<GameScene>()
      .Field("dragChecker", &KitchenScene::dragChecker)
      .Field("focusCamera", &KitchenScene::focusCamera)
      .Method("GoToShowTasteScene", &KitchenScene::GoToShowTasteScene)
      .Method("OnContainerDisable", &KitchenScene::OnContainerDisable);
}

void KitchenScene::InitializeScene() {
  // The counter is static and outlives the scene, so each visit starts it again at 3002.
  StuffInBlender::stuffInBlenderRenderQueue = StuffInBlender::kFirstRenderQueue;
  container = GetInChildren<KitchenContainer>();
  container->Initialize(*GetInChildren<Blender>());
  SoundManager::Play("music", "kitchen", 1, true, kMusicFadeIn);
  IcecreamSoundEffectHelper::Initialize();
}

void KitchenScene::StartScene() {
  InGameUI::HideUIButton(UIButtonType::Home, false);
  InGameUI::ShowUIButton(UIButtonType::Back);
}

void KitchenScene::OnUIButtonTouch(UIButtonType type) {
  if (type == UIButtonType::Back) BackToShop();
  if (type == UIButtonType::Home) dragChecker->enable = false;
}

void KitchenScene::FocusCamera() {
  // Asks for zero pages where `KitchenPageHelper` asked for four, as there is nothing left to page
  // through.
  InGameUI::GetPageHelper()->Initialize(PaginaterType::Kitchen, 0, 0, 1);
  CameraHelper::MoveCamera(*Camera::Main(), *focusCamera, kCameraMoveTime);
}

void KitchenScene::KitchenSceneDone() {
  SoundManager::PlayOneShot("done", "ui");
  InGameUI::HideUIButton(UIButtonType::Done, false);
  container->NewTasteDone();
  // The 1.5 seconds leave time for the ingredients to move out, 0.5 seconds, and for the camera
  // move of 1 second that starts with them.
  Invoke("GoToShowTasteScene", kShowDelay);
}

void KitchenScene::GoToShowTasteScene() {
  SceneStepManager::GoToScene(SceneType::ShowNewTasteScene, kCameraMoveTime);
  InGameUI::HideUIButton(UIButtonType::Home, false);
}

void KitchenScene::BackToShop() {
  // Back may be pressed in the 1.5 seconds after the step is done; the queued call would then pull
  // the player out of the shop.
  CancelInvoke("GoToShowTasteScene");
  if (Icecream* icecream = Icecream::Instance()) icecream->isBackFromKitchenScene = true;
  SceneStepManager::GoToScene(SceneType::IcecreamScene, 0);
}
