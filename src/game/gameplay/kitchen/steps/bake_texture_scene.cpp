/*
 * Bakes the new flavour's picture, saves the game and goes back to the shop. The picture and the
 * save are started in `InitializeScene`; `StartScene` then waits one second before
 * `GoToShopScene`, which has the picture finished before it changes scene.
 */
#include "game/gameplay/kitchen/steps/bake_texture_scene.h"

#include "game/gameplay/icecream/bake_texture_helper.h"
#include "game/gameplay/icecream/icecream_texture_helper.h"
#include "game/gameplay/kitchen/ingredients/new_taste.h"
#include "game/gameplay/kitchen/ingredients/taste_container_manager.h"
#include "game/shell/save/icecream_save_data_manager.h"
#include "game/shell/steps/scene_step_manager.h"

namespace {

constexpr float kLeaveDelay = 1;

}  // namespace

void BakeTextureScene::Describe(Type<BakeTextureScene>& type) {
  type.Base<GameScene>()
      .Field("taste", &BakeTextureScene::taste)
      .Field("containerManager", &BakeTextureScene::containerManager)
      .Method("GoToShopScene", &BakeTextureScene::GoToShopScene);
}

void BakeTextureScene::InitializeScene() {
  BakeTexture();
  SaveData();
}

void BakeTextureScene::StartScene() { Invoke("GoToShopScene", kLeaveDelay); }

void BakeTextureScene::BakeTexture() const {
  GetInChildren<BakeTextureHelper>()->BakeTexture(
      IcecreamTextureHelper::GetBakedIcecreamTextureNameByContainerId(
          IcecreamSaveDataManager::chosenContainerId));
}

void BakeTextureScene::SaveData() const {
  // Without a chosen tub there is nothing to fill, so the save is skipped; the bake and the return
  // to the shop still take place.
  if (IcecreamSaveDataManager::chosenContainerId < 0) return;
  containerManager->SaveData();
  IcecreamSaveDataManager::SetDataForOneIcecreamContainer(taste->data);
  // Comes last, so that the save holds both the holders' records and the tub's new data.
  IcecreamSaveDataManager::Save();
}

void BakeTextureScene::GoToShopScene() {
  GetInChildren<BakeTextureHelper>()->FinishSaving();  // the shop's tub reads it
  SceneStepManager::GoToScene(SceneType::IcecreamScene, 0);
}
