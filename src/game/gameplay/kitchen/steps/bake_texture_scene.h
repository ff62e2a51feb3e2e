#pragma once

#include "game/shell/steps/game_scene.h"

class NewTaste;
class TasteContainerManager;

/// The step that bakes the new flavour's picture, fills the chosen tub, saves, and returns to the shop. A
/// `BakeTextureHelper` is below its object.
class BakeTextureScene : public GameScene {
 public:
  static void Describe(Type<BakeTextureScene>& type);

  void InitializeScene() override;
  void StartScene() override;

 private:
  void BakeTexture() const;
  void SaveData() const;
  static void GoToShopScene();

  Ref<NewTaste> taste;
  Ref<TasteContainerManager> containerManager;
};
