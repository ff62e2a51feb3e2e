/*
 * Decides how the shop begins and then hands over to MakeIcecreamScene. A stored sight means a
 * return, so Resume puts camera and customer back there at once. Without one the camera goes to
 * sight 0, and Open waits for the end of a running loading animation.
 */
#include "game/gameplay/shop/icecream_scene.h"

#include <utility>

#include "engine/core/time.h"
#include "game/gameplay/customer/icecream_animal.h"
#include "game/gameplay/customer/icecream_animal_manager.h"
#include "game/gameplay/shop/camera_drag.h"
#include "game/gameplay/shop/icecream_container_manager.h"
#include "game/shell/loader/custom_loader.h"
#include "game/shell/save/icecream_save_data_manager.h"
#include "game/shell/sound/sound_manager.h"
#include "game/shell/steps/scene_step_manager.h"
#include "game/shell/ui/in_game_ui.h"

void IcecreamScene::Describe(Type<IcecreamScene>& type) {
  type.Base<ShopScene>()
      .Field("containerManager", &IcecreamScene::containerManager)
      .Method("StartIcecreamScene", &IcecreamScene::StartIcecreamScene);
}

// This puts the start off by about a frame. Resume needs the tub list, which the container manager
// fills in its own Start.
void IcecreamScene::InitializeScene() { Invoke("StartIcecreamScene", Time::Delta()); }

void IcecreamScene::StartIcecreamScene() {
  SoundManager::Play("music", "shop", 1, true, 2);
  InGameUI::ShowUIButton(UIButtonType::Home);
  // Reading the sight also resets it: a stored 2 leads to Resume(2) and leaves -1 behind, so the
  // next entry opens afresh unless a sight is recorded again.
  if (const int sight = std::exchange(IcecreamSaveDataManager::currentPageId, -1); sight != -1)
    return Resume(sight);

  CameraDrag::Instance()->MoveCameraDirectly(0);
  if (!CustomLoader::IsLoading()) return Open();
  CustomLoader::OnLoadAnimationOutComplete.Subscribe(this, &IcecreamScene::Open);
}

void IcecreamScene::Resume(int sight) {
  containerManager->TriggerNewIcecreamHint(std::exchange(IcecreamSaveDataManager::chosenContainerId, -1));
  CameraDrag::Instance()->MoveCameraDirectly(sight);
  IcecreamAnimalManager::Initialize().StandAtWindow(sight);
  SceneStepManager::GoToScene(SceneType::MakeIcecreamScene, 0);
}

void IcecreamScene::Open() {
  CustomLoader::OnLoadAnimationOutComplete.Unsubscribe(this, &IcecreamScene::Open);
  SceneStepManager::GoToScene(SceneType::MakeIcecreamScene, IcecreamAnimalManager::AnimalInstance() ? 0 : 2);
}
