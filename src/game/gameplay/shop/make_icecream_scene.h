/*
 * Declares the step that coordinates tubs, bottles, decorations, gravity and camera, switching
 * them on together and off again.
 */
#pragma once

#include "game/gameplay/shop/shop_scene.h"

class DecorationManager;
class GravityController;
class IcecreamContainerManager;
class SprinkleBottleManager;
class SyrupBottleManager;

/// A customer comes, and the player builds the ice cream until Done.
class MakeIcecreamScene : public ShopScene {
 public:
  static void Describe(Type<MakeIcecreamScene>& type);

  void InitializeScene() override;
  void StartScene() override;
  void OnUIButtonTouch(UIButtonType type) override;

  void ShowUIButtonDone();
  // Called by an empty tub when it is tapped; the shop's state is recorded on the way out.
  void GoToKitchen();

 private:
  void CallCustomer();
  void EnableCameraDrag();
  void IcecreamDone();
  void DisableMakeIcecreamFunction();

  // Describe registers these five references, and the step uses them without a null test, so a
  // level has to set them all.
  Ref<GravityController> gravityController;
  Ref<IcecreamContainerManager> containerManager;
  Ref<SyrupBottleManager> syrupManager;
  Ref<SprinkleBottleManager> sprinkleManager;
  Ref<DecorationManager> decorationManager;
};
