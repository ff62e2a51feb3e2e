#pragma once

#include "game/gameplay/shop/shop_scene.h"

class IcecreamContainerManager;

/// The way into the shop: it opens afresh, or resumes where the player left for the kitchen or the title.
class IcecreamScene : public ShopScene {
 public:
  static void Describe(Type<IcecreamScene>& type);

  void InitializeScene() override;

 private:
  void StartIcecreamScene();
  void Resume(int sight);
  void Open();

  Ref<IcecreamContainerManager> containerManager;
};
