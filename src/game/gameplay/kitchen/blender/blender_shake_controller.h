#pragma once

#include "engine/scene/component.h"

class Animation;
class BlenderButton;

/// Shakes the blender and the main camera while the button is held. A camera move that is under way
/// has the last word, and the shake goes on from where it ends.
class BlenderShakeController : public Component {
 public:
  static void Describe(Type<BlenderShakeController>& type);

 private:
  void Start() override;
  void Update() override;

  void HandleOnButtonTouch();
  void HandleOnButtonRelease();
  /// The main camera's object. If something else has moved it, that is its new place of rest.
  SceneObject& FollowCamera();

  Ref<BlenderButton> button;
  Ref<Animation> shakeAnimation;  // its default clip loops, and begins in the pose of rest

  bool shake = false;
  Vec3 startPosition{0};
  Vec3 shakenPosition{0};  // where the shake last put the camera
};
