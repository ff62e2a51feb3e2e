/*
 * Finds where a ray first meets a box, a sphere or a mesh. `Intersect` gives the ray unit length,
 * turns it into the shape's own space and picks the test by the kind of shape. The hit is then
 * turned back into world space. Rotation and translation keep lengths, so the distance found
 * locally holds in the world too, provided that the direction was normalized first.
 */
#include "engine/physics/ray_intersection.h"

#include <cmath>
#include <limits>

#include "engine/render/mesh.h"

namespace {

// Everything here works in the shape's own space and leaves `SurfaceHit::point` to the caller.

/// The stretch of a ray's line that lies inside a box.
struct Passage {
  float entry = std::numeric_limits<float>::lowest();
  float exit = std::numeric_limits<float>::max();
  Vec3 entryNormal{0};
};

// Narrows the stretch axis by axis: the latest entry and the earliest exit remain. For a box from
// -1 to 1 and a ray from (-3, 0, 0) along +x, the x axis gives entry 2, exit 4 and normal (-1, 0,
// 0).
std::optional<Passage> PassThrough(const Ray& ray, const Bounds& box) {
  Passage passage;
  for (int axis = 0; axis < 3; ++axis) {
    const float origin = ray.origin[axis];
    const float direction = ray.direction[axis];
    // A ray parallel to these two sides never crosses them, so it either misses outright or the
    // axis sets no limit. This also avoids dividing by 0.
    if (std::abs(direction) < 1e-9F) {
      if (origin < box.min[axis] || origin > box.max[axis]) return std::nullopt;
      continue;
    }
    const float toMin = (box.min[axis] - origin) / direction;
    const float toMax = (box.max[axis] - origin) / direction;
    passage.exit = std::min(passage.exit, std::max(toMin, toMax));
    if (const float entry = std::min(toMin, toMax); entry > passage.entry) {
      passage.entry = entry;
      passage.entryNormal = Vec3(0);
      passage.entryNormal[axis] = direction > 0 ? -1 : 1;
    }
  }
  // A negative exit means that the whole box lies behind the ray. A negative entry alone passes,
  // as the ray then starts inside.
  if (passage.entry > passage.exit || passage.exit < 0) return std::nullopt;
  return passage;
}

std::optional<SurfaceHit> Hit(const Ray& ray, const BoxShape& box) {
  const auto passage = PassThrough(ray, {-box.halfSize, box.halfSize});
  if (!passage || passage->entry < 0) return std::nullopt;
  return SurfaceHit{.normal = passage->entryNormal, .distance = passage->entry};
}

std::optional<SurfaceHit> Hit(const Ray& ray, const SphereShape& sphere) {
  // Valid only for a direction of unit length. With radius 1, origin (0.6, 0, -3) and direction
  // +z, the closest point is 3 along, the half chord is 0.8 and the distance is 2.2.
  const float toClosest = -glm::dot(ray.origin, ray.direction);
  const Vec3 closest = ray.At(toClosest);
  const float halfChordSquared = sphere.radius * sphere.radius - glm::dot(closest, closest);
  if (halfChordSquared < 0) return std::nullopt;
  const float distance = toClosest - std::sqrt(halfChordSquared);
  // The nearer crossing lies behind the start, so the ray begins inside the sphere or beyond it.
  if (distance < 0) return std::nullopt;
  return SurfaceHit{.normal = ray.At(distance) / sphere.radius, .distance = distance};
}

/// The Möller-Trumbore test.
std::optional<SurfaceHit> HitTriangle(const Ray& ray, const Vertex& a, const Vertex& b, const Vertex& c,
                                      Vec3 scale) {
  constexpr float kSeamOverlap = 1e-5F;  // keeps rays from slipping between neighbours

  const Vec3 corner = a.position * scale;
  const Vec3 toB = b.position * scale - corner;
  const Vec3 toC = c.position * scale - corner;
  const Vec3 normal = glm::cross(toB, toC);
  const float facing = -glm::dot(ray.direction, normal);
  const float front = scale.x * scale.y * scale.z < 0 ? -1 : 1;  // a mirror reverses the winding
  // Drops triangles seen from behind or edge-on, and so keeps the divisions below from dividing by
  // 0. On a mirrored mesh `facing` is negative for a front, and its sign cancels out in the
  // quotients.
  if (facing * front <= 0) return std::nullopt;

  const Vec3 offset = ray.origin - corner;
  const Vec3 sideways = glm::cross(offset, ray.direction);
  const float u = glm::dot(toC, sideways) / facing;
  const float v = -glm::dot(toB, sideways) / facing;
  const float distance = glm::dot(offset, normal) / facing;
  if (u < -kSeamOverlap || v < -kSeamOverlap || u + v > 1 + kSeamOverlap || distance < 0) return std::nullopt;
  // `u` and `v` are the weights of `b` and `c`, and `a` gets the rest: with both at 0.25, `a`
  // counts for half.
  return SurfaceHit{.normal = glm::normalize(normal) * front,
                    .distance = distance,
                    .uv = a.uv * (1 - u - v) + b.uv * u + c.uv * v};
}

std::optional<SurfaceHit> Hit(const Ray& ray, const MeshShape& shape) {
  // Spares the triangles when the ray misses the mesh's box. A ray that starts inside the box
  // still goes on to them.
  if (!PassThrough(ray, LocalBounds(shape))) return std::nullopt;

  std::optional<SurfaceHit> nearest;
  const auto vertices = shape.mesh->Vertices();
  int face = 0;
  for (const Mesh::Indices& indices : shape.mesh->SubMeshes()) {
    // `face` moves on for missed triangles too and is not reset between sub-meshes. Leftover
    // indices that make no full triangle are ignored.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3, ++face) {
      const auto hit = HitTriangle(ray, vertices[indices[i]], vertices[indices[i + 1]],
                                   vertices[indices[i + 2]], shape.scale);
      // At equal distances the earlier triangle stays.
      if (!hit || (nearest && nearest->distance <= hit->distance)) continue;
      nearest = hit;
      nearest->faceIndex = face;
    }
  }
  return nearest;
}

}  // namespace

std::optional<SurfaceHit> Intersect(const Ray& ray, const PlacedShape& placed) {
  const Ray unit{ray.origin, Normalized(ray.direction)};
  if (unit.direction == Vec3(0) || IsCollapsed(placed.shape)) return std::nullopt;

  const Quat back = Inverse(placed.pose.rotation);
  const Ray local{Rotate(back, unit.origin - placed.pose.position), Rotate(back, unit.direction)};
  auto hit = std::visit([&](const auto& form) { return Hit(local, form); }, placed.shape);
  if (hit) {
    // The point comes from the world ray, so it needs no turning back; the normal needs only the
    // rotation.
    hit->point = unit.At(hit->distance);
    hit->normal = Rotate(placed.pose.rotation, hit->normal);
  }
  return hit;
}
