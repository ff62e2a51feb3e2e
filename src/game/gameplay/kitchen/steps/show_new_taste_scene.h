#pragma once

#include "game/shell/steps/game_scene.h"

class NewTaste;
class ShowNewTasteBackGround;

/// The step that lifts the new flavour out of the jar and shows it off.
class ShowNewTasteScene : public GameScene {
 public:
  static void Describe(Type<ShowNewTasteScene>& type);

  void InitializeScene() override;
  void StartScene() override;

 private:
  static void GoToBakeTextureScene();

  Ref<NewTaste> taste;
  Ref<ShowNewTasteBackGround> backGround;
  Ref<SceneObject> showPosition;
};
