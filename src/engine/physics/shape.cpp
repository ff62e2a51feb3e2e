/*
 * Does the geometry under the simulation: it composes poses, bounds shapes and tells whether two
 * of either are equal within a tolerance. LocalBounds and Alike reach the right Around or Same
 * through std::visit, so a new form of shape needs both.
 */
#include "engine/physics/shape.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/transform.h"
#include "engine/render/mesh.h"

namespace {

constexpr float kTolerance = 2e-4F;

template <class Vector>
bool Near(Vector a, Vector b) {
  return glm::distance(a, b) <= kTolerance;
}

bool Same(const SphereShape& a, const SphereShape& b) { return Near(a.radius, b.radius); }

bool Same(const BoxShape& a, const BoxShape& b) { return Near(a.halfSize, b.halfSize); }

bool Same(const MeshShape& a, const MeshShape& b) {
  return a.mesh == b.mesh && a.convex == b.convex && Near(a.scale, b.scale);
}

Bounds Around(const SphereShape& sphere) { return {Vec3(-sphere.radius), Vec3(sphere.radius)}; }

Bounds Around(const BoxShape& box) { return {-box.halfSize, box.halfSize}; }

Bounds Around(const MeshShape& shape) {
  if (!shape.mesh) return {};
  const Vec3 a = shape.mesh->LocalBounds().min * shape.scale;
  const Vec3 b = shape.mesh->LocalBounds().max * shape.scale;
  // A negative scale swaps the corners, so they are sorted again: 1 to 3 scaled by -2 gives -2 and
  // -6, kept as -6 to -2.
  return {glm::min(a, b), glm::max(a, b)};
}

}  // namespace

Pose Pose::operator*(const Pose& inner) const {
  return {position + rotation * inner.position, rotation * inner.rotation};
}

Pose Pose::Inverted() const {
  const Quat back = glm::conjugate(rotation);
  return {back * -position, back};
}

Pose Pose::Flattened() const {
  // Only where the x axis points within the plane counts. A quarter turn gives right (0, 1) and
  // half (1, 1), which normalizes to a half angle of 45 degrees.
  const Vec2 right = rotation * kRight;
  const float length = glm::length(right);
  // Two forms of the half angle's (cosine, sine), each exact where the other would cancel out.
  const Vec2 half = right.x >= 0 ? Vec2(length + right.x, right.y) : Vec2(right.y, length - right.x);
  return {Vec3(Vec2(position), 0), glm::normalize(Quat(half.x, 0, 0, half.y))};
}

Bounds PlacedShape::WorldBounds() const {
  const Bounds local = LocalBounds(shape);
  if (std::holds_alternative<SphereShape>(shape))
    return {pose.position + local.min, pose.position + local.max};
  return local.Transformed(Transform{pose.position, pose.rotation}.Matrix());
}

Bounds LocalBounds(const Shape& shape) {
  return std::visit([](const auto& form) { return Around(form); }, shape);
}

bool IsCollapsed(const Shape& shape) { return Near(LocalBounds(shape).Size(), Vec3(0)); }

bool Alike(const Pose& a, const Pose& b) {
  // The vector part is the axis times the sine of half the angle, so it is near 0 for equal
  // rotations, even when one quaternion is the other negated.
  const Quat turn = glm::conjugate(a.rotation) * b.rotation;
  return Near(a.position, b.position) && Near(Vec3(turn.x, turn.y, turn.z), Vec3(0));
}

bool Alike(const Shape& a, const Shape& b) {
  // The index test comes first, because std::get throws when `b` holds another form.
  return a.index() == b.index() &&
         std::visit([&]<class Form>(const Form& form) { return Same(form, std::get<Form>(b)); }, a);
}
