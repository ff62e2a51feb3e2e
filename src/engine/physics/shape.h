#pragma once

#include <memory>
#include <variant>
#include <vector>

#include "engine/core/math.h"

class Mesh;

/// A placement without scale.
struct Pose {
  Vec3 position{0};
  Quat rotation = kNoRotation;

  /// `inner`, which is relative to this pose, in this pose's own space.
  Pose operator*(const Pose& inner) const;
  Pose Inverted() const;
  /// As 2D physics sees it: in the x-y plane, turned about z only.
  Pose Flattened() const;
};

/// A sphere; in 2D, a circle.
struct SphereShape {
  float radius = 0;
};

/// A box, by half its size; in 2D, a rectangle.
struct BoxShape {
  Vec3 halfSize{0};
};

struct MeshShape {
  std::shared_ptr<const Mesh> mesh;
  Vec3 scale{1};
  bool convex = false;
};

/// A collider's form in world units, around its own origin.
using Shape = std::variant<SphereShape, BoxShape, MeshShape>;

struct PlacedShape {
  Shape shape;
  Pose pose;

  Bounds WorldBounds() const;
};

Bounds LocalBounds(const Shape& shape);
/// Shrunk to a point, as by a scale of 0: it touches nothing.
bool IsCollapsed(const Shape& shape);

/// Equal but for the rounding that comes of going through a chain of transforms.
bool Alike(const Pose& a, const Pose& b);
bool Alike(const Shape& a, const Shape& b);
