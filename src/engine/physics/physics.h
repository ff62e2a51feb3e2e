#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"

/// The 3D world. The resource "Physics.json" says which layers touch, here and in 2D (see `LayerMatrix`).
///
/// A ray sees the colliders that are switched on, triggers too, where they are at the moment of the call. It
/// does not hit a collider that it starts in.
class Physics {
 public:
  static inline Vec3 gravity{0, -9.81F, 0};

  static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kUnlimited,
                                           LayerMask mask = LayerMask::All());
  /// One hit for each collider, nearest first.
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kUnlimited,
                                            LayerMask mask = LayerMask::All());

  /// Moves the bodies on by `Time::kFixedDelta`, then delivers the contacts.
  static void Step();

 private:
  friend class Collider;
  friend class Rigidbody;

  static Simulation& World();
};
