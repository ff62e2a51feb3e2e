#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

/// Someone or something that crosses the background once, and is then gone.
class BackGroundObject : public Component {
 public:
  static void Describe(Type<BackGroundObject>& type);

  /// World units a second.
  float Speed() const { return speed; }

  /// Takes the given attitude and sets off, to reach `destination` in `time` seconds.
  void Initialize(Vec3 destination, float time, Vec3 localEularAngle);
  void OnMoveFinish();

  /// Raised on arrival.
  Event<> OnBackGroundAnimalDestroy;

 private:
  void CheckSpeed() const;

  float speed = 1;
};
