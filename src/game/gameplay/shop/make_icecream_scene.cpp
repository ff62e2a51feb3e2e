/*
 * Runs the step in which the ice cream is built. StartScene brings in the cone and switches on
 * bottles, decorations, gravity and camera dragging, while the tubs wait for a customer. The step
 * ends through Done, which leads to the eating, through an empty tub, which leads to the kitchen,
 * or through Home. The first two share DisableMakeIcecreamFunction, which has to mirror what
 * StartScene enabled.
 */
#include "game/gameplay/shop/make_icecream_scene.h"

#include "game/gameplay/customer/icecream_animal.h"
#include "game/gameplay/customer/icecream_animal_manager.h"
#include "game/gameplay/icecream/icecream.h"
#include "game/gameplay/icecream/icecream_ball.h"
#include "game/gameplay/shop/camera_drag.h"
#include "game/gameplay/shop/icecream_container_manager.h"
#include "game/gameplay/toppings/bottle_manager.h"
#include "game/gameplay/toppings/decoration_manager.h"
#include "game/shell/helpers/gravity_controller.h"
#include "game/shell/loader/custom_loader.h"
#include "game/shell/sound/icecream_sound_effect_helper.h"
#include "game/shell/sound/sound_manager.h"
#include "game/shell/steps/scene_step_manager.h"
#include "game/shell/ui/in_game_ui.h"

void MakeIcecreamScene::Describe(Type<MakeIcecreamScene>& type) {
  type.Base<ShopScene>()
      .Field("gravityController", &MakeIcecreamScene::gravityController)
      .Field("containerManager", &MakeIcecreamScene::containerManager)
      .Field("syrupManager", &MakeIcecreamScene::syrupManager)
      .Field("sprinkleManager", &MakeIcecreamScene::sprinkleManager)
      .Field("decorationManager", &MakeIcecreamScene::decorationManager);
}

void MakeIcecreamScene::InitializeScene() {
  Icecream::Instance()->Initialize();
  IcecreamSoundEffectHelper::Initialize();
}

void MakeIcecreamScene::StartScene() {
  // After a return from the kitchen the customer already stands at the window, so the tubs open at
  // once. Otherwise they stay closed until the new customer has arrived.
  if (IcecreamAnimalManager::AnimalInstance()) {
    containerManager->Initialize();
  } else {
    CallCustomer();
  }
  Icecream::Instance()->MoveIn();
  if (CustomLoader::IsLoading()) {
    CustomLoader::OnLoadAnimationOutComplete.Subscribe(this, &MakeIcecreamScene::EnableCameraDrag);
  } else {
    EnableCameraDrag();
  }
  syrupManager->EnableTouch();
  sprinkleManager->EnableTouch();
  decorationManager->EnableTouch();
  // An ice cream that already counts as made brings the Done button up straight away, without
  // waiting for another ball.
  if (Icecream::Instance()->IcecreamMade()) ShowUIButtonDone();
  gravityController->StartChangeGravity();
}

void MakeIcecreamScene::OnUIButtonTouch(UIButtonType type) {
  // The base class handles Home first and records the current sight there, before dragging is
  // switched off below.
  ShopScene::OnUIButtonTouch(type);
  if (type == UIButtonType::Home) CameraDrag::Instance()->DisableCameraDrag();
  if (type == UIButtonType::Done) IcecreamDone();
}

void MakeIcecreamScene::ShowUIButtonDone() { InGameUI::ShowUIButton(UIButtonType::Done); }

void MakeIcecreamScene::GoToKitchen() {
  // Recording clears the balls in flight and stores the sight and the ice cream, which
  // IcecreamScene and this step build on after the kitchen.
  RecordShopInfomation();
  DisableMakeIcecreamFunction();
  FadeOutMusic();
  InGameUI::HideUIButton(UIButtonType::Home, false);
  InGameUI::HideUIButton(UIButtonType::Done, false);
  SceneStepManager::GoToScene(SceneType::KitchenScene, 0);
}

void MakeIcecreamScene::CallCustomer() {
  IcecreamAnimal& customer = IcecreamAnimalManager::Initialize();
  // The subscription comes before the walk, so the arrival cannot be missed. The manager itself is
  // the subscriber, and its Initialize opens the tubs.
  customer.OnAnimalReachedShop.Subscribe(containerManager.Get(), &IcecreamContainerManager::Initialize);
  customer.WalkToShop();
}

void MakeIcecreamScene::EnableCameraDrag() {
  // Removing the handler keeps later loading animations from switching dragging on again, perhaps
  // in another step.
  CustomLoader::OnLoadAnimationOutComplete.Unsubscribe(this, &MakeIcecreamScene::EnableCameraDrag);
  CameraDrag::Instance()->EnableCameraDrag();
}

void MakeIcecreamScene::IcecreamDone() {
  SoundManager::PlayOneShot("done", "shop");
  InGameUI::HideUIButton(UIButtonType::Done, false);
  // This way out does not go through RecordShopInfomation, so balls still in flight have to be
  // removed here.
  IcecreamBall::DestroyAllMovingBalls();
  DisableMakeIcecreamFunction();
  SceneStepManager::GoToScene(SceneType::EatIcecreamScene, 2);
}

void MakeIcecreamScene::DisableMakeIcecreamFunction() {
  containerManager->Stop();
  gravityController->StopChangeGravity();
  CameraDrag::Instance()->DisableCameraDrag();
  syrupManager->DisableTouch();
  sprinkleManager->DisableTouch();
  decorationManager->DisableTouch();
}
