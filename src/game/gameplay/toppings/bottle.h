#pragma once

#include "engine/scene/component.h"

class IcecreamEmitter;

/// Turns upside down and emits while it is dragged, and flies home when let go. Its object also carries a
/// `Drag` and a collider; an animation below it is its hint.
class Bottle : public Component {
 public:
  static void Describe(Type<Bottle>& type);

 protected:
  /// The hint plays when the camera reaches the sight `sightId`.
  explicit Bottle(int sightId) : sightId(sightId) {}

 private:
  void Start() override;

  void HandleOnCameraReachSight(int id);
  void PlayShakeAnimation();
  void OnDragStart();
  void OnDragEnd();

  const int sightId;
  float shakeDelay = 0;  // seconds
  Ref<IcecreamEmitter> emitter;
  Vec3 originalPosition{0};
};

class SyrupBottle : public Bottle {
 public:
  SyrupBottle() : Bottle(2) {}
};

class SprinkleBottle : public Bottle {
 public:
  SprinkleBottle() : Bottle(3) {}
};
