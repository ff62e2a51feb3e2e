#pragma once

#include <string>

#include "engine/physics/collision.h"
#include "engine/scene/component.h"
#include "game/shell/scenery/sprinkle_type.h"

class SpriteRenderer;

/// Marks the collider that takes falling sprinkles back into the pool.
class RecyclePlane : public Component {};

/// One sprinkle of the pool, with a 3D body and collider on its object. Each ball that it touches has an
/// even chance of keeping it.
class Sprinkle : public Component, public ContactListener {
 public:
  static void Describe(Type<Sprinkle>& type);

  /// Takes one of the kind's pictures. For the first 0.3 s it touches nothing.
  void Initialize(SprinkleType catogory, std::string soundName);

 private:
  void OnCollisionEnter(const Collision& collision) override { OnTriggerEnter(*collision.collider); }
  void OnTriggerEnter(Collider& other) override;
  /// Its pending "EnableSound" goes with it.
  void OnDestroy() override { EnableSound(); }

  void EnableCollider();
  void Recycle();
  void TryAttachTo(SceneObject& other);
  static void EnableSound() { enableSound = true; }

  static inline bool enableSound = true;  // off for a moment after each note

  Ref<SpriteRenderer> sprite;
  std::string soundEffectName;
};
