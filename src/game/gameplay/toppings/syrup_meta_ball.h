#pragma once

#include <span>
#include <vector>

#include "engine/physics/collision.h"
#include "engine/scene/component.h"
#include "game/shell/helpers/object_destroier.h"

/// One drop of syrup, with a 2D body and collider on its object. It clings while it is within a ball's syrup
/// collider, which is a trigger. Other drops only jostle it, and so the syrup spreads.
class SyrupMetaBall : public Component, public ContactListener2D, public DestoryableObject2D {
 public:
  static void Describe(Type<SyrupMetaBall>& type);

  /// The active drops.
  static std::span<SyrupMetaBall* const> All() { return all; }

  /// Fixes the drop to the ball that it clings to; with none, destroys it.
  void DisablePhysics();
  void DestroyByDestroier() override {}

 private:
  void OnEnable() override { all.push_back(this); }
  void OnDisable() override { std::erase(all, this); }
  void Start() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void OnTriggerExit2D(Collider2D* other) override;

  void EnableCollider();
  void Cling(SceneObject* ball);

  static inline std::vector<SyrupMetaBall*> all;

  Ref<SceneObject> icecreamBall;
  std::vector<Ref<Collider2D>> touched;  // neighbouring balls overlap, so there may be several
};
