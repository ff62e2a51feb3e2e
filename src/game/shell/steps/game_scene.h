#pragma once

#include "engine/scene/component.h"
#include "game/shell/steps/scene_type.h"
#include "game/shell/ui/ui_button_type.h"

class Camera;

/// One step of the game. It is known to the `SceneStepManager` for as long as its level is loaded.
class GameScene : public Component {
 public:
  static void Describe(Type<GameScene>& type);

  /// When the step is entered, before the camera moves.
  virtual void InitializeScene() = 0;
  /// When the camera has arrived.
  virtual void StartScene() = 0;
  virtual void OnUIButtonTouch(UIButtonType /*type*/) {}

  /// The view that the main camera takes for this step; the main camera itself when none is set.
  Camera* GetStartCamera() const;
  SceneType GetSceneType() const { return sceneType; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Ref<Camera> startCamera;
  SceneType sceneType = SceneType::None;
};
