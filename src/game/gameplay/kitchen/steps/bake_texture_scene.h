#pragma once

#include "game/shell/steps/game_scene.h"

class NewTaste;
class TasteContainerManager;

/// The step that bakes the new flavour's picture, fills the chosen tub, saves, and returns to the shop. A
/// `BakeTextureHelper` is below its object. The record is saved after the picture's file is written.
class BakeTextureScene : public GameScene {
 public:
  static void Describe(Type<BakeTextureScene>& type);

  void InitializeScene() override;
  void StartScene() override;
  /// Whether the picture or the record is still to be written, which takes a few frames.
  bool IsSaving() const { return dataWaits; }

 private:
  void Update() override { SaveDataAfterPicture(false); }
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

  void BakeTexture() const;
  /// Once the picture's file is written, so that the two agree whenever the game stops; `waiting` for it.
  void SaveDataAfterPicture(bool waiting);
  void SaveData() const;
  void GoToShopScene();

  Ref<NewTaste> taste;
  Ref<TasteContainerManager> containerManager;
  bool dataWaits = false;
};
