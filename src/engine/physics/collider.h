#pragma once

#include <limits>
#include <memory>
#include <optional>

#include "engine/physics/collider_base.h"
#include "engine/physics/collision.h"
#include "engine/physics/ray_intersection.h"

class Collider;
class Rigidbody;

inline constexpr float kUnlimited = std::numeric_limits<float>::max();

struct RaycastHit : SurfaceHit {
  Ref<Collider> collider;
};

/// A 3D shape that rays hit and bodies run into. Sizes are in the object's own units.
class Collider : public ColliderBase {
 public:
  static void Describe(Type<Collider>& type) { type.Base<ColliderBase>(); }

  /// The nearest body on this object or above it.
  Rigidbody* AttachedBody() const;

  /// Against this collider alone; none while it is switched off.
  std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kUnlimited);

 protected:
  Collider();

  /// The object's placement, moved to `center`.
  Pose PoseAt(Vec3 center) const;

 private:
  void Report(const ContactReport& contact, SceneObject& object) override;
};

class BoxCollider : public Collider {
 public:
  static void Describe(Type<BoxCollider>& type);

  Vec3 center{0};
  /// One side may be 0.
  Vec3 size{1};

 private:
  PlacedShape Place() const override;
};

class SphereCollider : public Collider {
 public:
  static void Describe(Type<SphereCollider>& type);

  Vec3 center{0};
  /// Grows with the largest of the object's scales.
  float radius = 0.5F;

 private:
  PlacedShape Place() const override;
};

/// Rays hit the fronts of its triangles and report the face and the texture coordinate. Bodies meet the mesh
/// as it was when the collider was switched on or last scaled.
class MeshCollider : public Collider {
 public:
  static void Describe(Type<MeshCollider>& type);

  std::shared_ptr<Mesh> mesh;
  /// Bodies meet the hull around the mesh. On a dynamic body they always do.
  bool convex = false;

 private:
  PlacedShape Place() const override;
};
