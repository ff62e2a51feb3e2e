#pragma once

#include "engine/core/math.h"

class Collider;
class Collider2D;

/// A contact between two solid colliders, as one of them sees it.
template <class ColliderKind>
struct BasicCollision {
  /// The other side. At an exit it is null when it has been destroyed.
  ColliderKind* collider = nullptr;
  ColliderKind* ownCollider = nullptr;
  Vec3 point{0};
  /// Away from the other side.
  Vec3 normal{0};
  /// The other side's velocity less this side's, before the step.
  Vec3 relativeVelocity{0};
};

using Collision = BasicCollision<Collider>;
using Collision2D = BasicCollision<Collider2D>;

/// A running component that inherits this hears of the contacts of its object's colliders and, on a body's
/// object, of all that body's colliders. The calls come after the physics step, so they may change anything.
/// Switching a collider off or destroying it ends its contacts with an exit.
class ContactListener {
 public:
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionStay(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  /// `other` is null when it has been destroyed.
  virtual void OnTriggerExit(Collider* /*other*/) {}

 protected:
  ~ContactListener() = default;
};

/// As `ContactListener`, for 2D colliders.
class ContactListener2D {
 public:
  virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
  virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
  virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D* /*other*/) {}

 protected:
  ~ContactListener2D() = default;
};
