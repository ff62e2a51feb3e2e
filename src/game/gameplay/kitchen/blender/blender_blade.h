#pragma once

#include "engine/scene/component.h"

/// Spins its model up while it is on, and lets it run down at half that rate.
class BlenderBlade : public Component {
 public:
  static void Describe(Type<BlenderBlade>& type);

  void TurnOnBlade() { active = true; }
  void TurnOffBlade() { active = false; }

  /// From 0 at rest to 1 at full speed.
  float SpeedShare() const { return Clamp01(currentSpeed / maxSpeed); }

 private:
  void Update() override;

  float acceleration = 1;  // speed a second
  float maxSpeed = 1;
  Vec3 rotateAxis{0};  // degrees a second about the model's own axes, at speed 1
  Ref<SceneObject> bladeModel;

  bool active = false;
  float currentSpeed = 0;
};
