/*
 * Handles Home for the shop's steps and stores what a return needs. The music fades, the sight and
 * the ice cream are recorded, and the intro follows.
 */
#include "game/gameplay/shop/shop_scene.h"

#include "game/gameplay/icecream/icecream.h"
#include "game/gameplay/icecream/icecream_ball.h"
#include "game/gameplay/shop/camera_drag.h"
#include "game/shell/save/icecream_save_data_manager.h"
#include "game/shell/sound/sound_manager.h"
#include "game/shell/steps/scene_step_manager.h"

void ShopScene::OnUIButtonTouch(UIButtonType type) {
  if (type != UIButtonType::Home) return;
  SoundManager::PlayOneShot("home", "ui");
  FadeOutMusic();
  RecordShopInfomation();
  SceneStepManager::GoToScene(SceneType::IntroScene, 0);
}

void ShopScene::RecordShopInfomation() {
  // Any value other than -1 makes IcecreamScene resume at that sight instead of opening afresh.
  IcecreamSaveDataManager::currentPageId = CameraDrag::Instance()->currentSightNum;
  // A ball still in flight would come back stuck on the cone without being part of it.
  IcecreamBall::DestroyAllMovingBalls();
  Icecream::Instance()->RecordIcecreamData();
}

void ShopScene::FadeOutMusic() { SoundManager::Stop("music", SoundManager::kAnyDictionary, 1); }
