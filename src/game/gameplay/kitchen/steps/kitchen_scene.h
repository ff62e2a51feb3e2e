#pragma once

#include "game/shell/steps/game_scene.h"

class KitchenContainer;
class SwapPageDragChecker;

/// The step in which a new flavour is blended for an empty tub. The blender and the pages are below its
/// object.
class KitchenScene : public GameScene {
 public:
  static void Describe(Type<KitchenScene>& type);

  void InitializeScene() override;
  void StartScene() override;
  void OnUIButtonTouch(UIButtonType type) override;

  /// Moves in on the blender, and takes the page dots away.
  void FocusCamera();
  void OnContainerDisable() { FocusCamera(); }
  /// The blend is done. Until the show begins, Back still leaves the tub empty.
  void KitchenSceneDone();

 private:
  void GoToShowTasteScene();
  void BackToShop();

  Ref<SwapPageDragChecker> dragChecker;
  Ref<Camera> focusCamera;
  Ref<KitchenContainer> container;
};
