#pragma once

#include <optional>

#include "engine/physics/shape.h"

/// Where a ray meets a surface.
struct SurfaceHit {
  Vec3 point{0};
  Vec3 normal{0};
  float distance = 0;
  /// On a mesh: the triangle, counted through all sub-meshes, and the texture coordinate at the point.
  int faceIndex = -1;
  Vec2 uv{0};
};

/// The nearest point at which `ray` meets a 3D shape from outside, or a mesh's triangle from its front.
std::optional<SurfaceHit> Intersect(const Ray& ray, const PlacedShape& placed);
