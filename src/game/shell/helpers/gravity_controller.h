#pragma once

#include "engine/scene/component.h"

/// Leans 2D and 3D gravity with the device.
class GravityController : public Component {
 public:
  static void Describe(Type<GravityController>& type);

  /// The present gravity counts as level.
  void StartChangeGravity();
  /// Puts that gravity back.
  void StopChangeGravity();

 private:
  void Update() override;
  void OnDestroy() override { StopChangeGravity(); }

  Vec2 TargetGravityDir() const;

  float maxChangeAngle = 10;  // degrees
  Vec2 defaultGravityDir{0};
  Vec3 defaultGravityDir3D{0};
  bool changeGravity = false;
};
