#pragma once

#include "engine/scene/component.h"

/// Drifts to the right, and starts again at the left limit once it has passed the right one.
class BackGroundCloud : public Component {
 public:
  static void Describe(Type<BackGroundCloud>& type);

 private:
  void Update() override;
  void CheckLimits() const;

  float speed = 0;  // world units a second
  Ref<SceneObject> leftLimit;
  Ref<SceneObject> rightLimit;
};
