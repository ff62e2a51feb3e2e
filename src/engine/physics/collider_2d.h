#pragma once

#include <vector>

#include "engine/physics/collider_base.h"
#include "engine/physics/collision.h"

class Rigidbody2D;

/// A shape in the world's x-y plane, at any z. Sizes are in the object's own units.
class Collider2D : public ColliderBase {
 public:
  static void Describe(Type<Collider2D>& type);

  /// The nearest 2D body on this object or above it.
  Rigidbody2D* AttachedBody() const;

  Vec2 offset{0};

 protected:
  Collider2D();

  Pose FlatPose() const;

 private:
  void Report(const ContactReport& contact, SceneObject& object) override;
};

class CircleCollider2D : public Collider2D {
 public:
  static void Describe(Type<CircleCollider2D>& type);

  /// Grows with the larger of the object's x and y scales.
  float radius = 0.5F;

 private:
  PlacedShape Place() const override;
};

class BoxCollider2D : public Collider2D {
 public:
  static void Describe(Type<BoxCollider2D>& type);

  /// One side may be 0.
  Vec2 size{1};

 private:
  PlacedShape Place() const override;
};
