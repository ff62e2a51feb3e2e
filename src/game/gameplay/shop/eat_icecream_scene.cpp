/*
 * Runs the step in which the customer eats. InitializeScene darkens the shadows, hides Home and
 * fires the confetti while the customer gets ready, and StartScene then lets the eating begin.
 * IcecreamEaten undoes the dimming and brings Home back, and EatIcecreamSceneDone moves on to the
 * cash register.
 */
#include "game/gameplay/shop/eat_icecream_scene.h"

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_scheduler.h"
#include "game/gameplay/customer/icecream_animal.h"
#include "game/gameplay/customer/icecream_animal_manager.h"
#include "game/gameplay/icecream/icecream.h"
#include "game/gameplay/shop/camera_drag.h"
#include "game/gameplay/shop/confetti.h"
#include "game/shell/steps/scene_step_manager.h"
#include "game/shell/ui/in_game_ui.h"

namespace {

constexpr float kShadowAlpha = 0.7F;

}  // namespace

void EatIcecreamScene::Describe(Type<EatIcecreamScene>& type) {
  type.Base<ShopScene>()
      .Field("shadows", &EatIcecreamScene::shadows)
      .Field("confetti", &EatIcecreamScene::confetti)
      .Method("UpdateShadowAlpha", &EatIcecreamScene::UpdateShadowAlpha);
}

void EatIcecreamScene::InitializeScene() {
  // The scheduler gets the method as a string, so the name here, the one in IcecreamEaten and the
  // one registered in Describe must stay the same.
  TweenScheduler::Value(Object(), "UpdateShadowAlpha", 0, kShadowAlpha, 2);
  InGameUI::HideUIButton(UIButtonType::Home, false);
  confetti->ShowConfetti();
  IcecreamAnimalManager::AnimalInstance()->ReadyToEatIcecream();
}

void EatIcecreamScene::StartScene() { Icecream::Instance()->EnableEating(); }

void EatIcecreamScene::IcecreamEaten() {
  TweenScheduler::Value(Object(), "UpdateShadowAlpha", kShadowAlpha, 0, 1.5F);
  InGameUI::ShowUIButton(UIButtonType::Home);
  IcecreamAnimalManager::AnimalInstance()->FinishEatingIcecream();
}

void EatIcecreamScene::EatIcecreamSceneDone() {
  CameraDrag::Instance()->DisableSyrupCamera();
  SceneStepManager::GoToScene(SceneType::CashRegisterScene, 2);
}

void EatIcecreamScene::UpdateShadowAlpha(float alpha) {
  // Every shadow takes the first one's colour with the new alpha. With an empty list the loop body
  // does not run, so front() is not reached.
  for (SpriteRenderer* shadow : shadows) shadow->color = shadows.front()->color.WithAlpha(alpha);
}
