#pragma once

#include "game/shell/steps/game_scene.h"

class NewTaste;
class TasteContainerManager;

/// The step that bakes the new flavour's picture, fills the chosen tub, saves, and returns to the shop. A
/// `BakeTextureHelper` is below its object; the shop comes once it has written the picture's file.
class BakeTextureScene : public GameScene {
 public:
  static void Describe(Type<BakeTextureScene>& type);

  void InitializeScene() override;
  void StartScene() override;

 private:
  void BakeTexture() const;
  void SaveData() const;
  void GoToShopScene();

  Ref<NewTaste> taste;
  Ref<TasteContainerManager> containerManager;
};
