#include "game/gameplay/kitchen/steps/show_new_taste_scene.h"

#include "engine/tween/tween_scheduler.h"
#include "game/gameplay/kitchen/ingredients/new_taste.h"
#include "game/gameplay/kitchen/steps/show_new_taste_back_ground.h"
#include "game/shell/steps/scene_step_manager.h"

namespace {

constexpr float kLiftTime = 1;
constexpr float kShowTime = 1;

}  // namespace

void ShowNewTasteScene::Describe(Type<ShowNewTasteScene>& type) {
  type.Base<GameScene>()
      .Field("taste", &ShowNewTasteScene::taste)
      .Field("backGround", &ShowNewTasteScene::backGround)
      .Field("showPosition", &ShowNewTasteScene::showPosition)
      .Method("GoToBakeTextureScene", &ShowNewTasteScene::GoToBakeTextureScene);
}

void ShowNewTasteScene::InitializeScene() {
  TweenScheduler::Move(taste->Object(), showPosition->Position(), kLiftTime);
}

void ShowNewTasteScene::StartScene() {
  backGround->Show();
  Invoke("GoToBakeTextureScene", kShowTime);
}

void ShowNewTasteScene::GoToBakeTextureScene() {
  SceneStepManager::GoToScene(SceneType::BakeTextureScene, 0);
}
