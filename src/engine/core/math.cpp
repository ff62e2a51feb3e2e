/*
 * Vector, box and rotation arithmetic on top of glm, with no shared state. `Normalized` gives zero
 * for a vector too short to divide by, and the turning functions test for that zero to pick a
 * fallback instead of passing on NaN.
 */
#include "engine/core/math.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace {

constexpr float kTiny = 1e-5F;

// Crossing with an axis nearly parallel to `direction` would leave almost nothing, so a steep
// direction such as (0, 1, 0) is crossed with `kRight` instead of `kUp`.
Vec3 AnyPerpendicular(Vec3 direction) {
  return Normalized(glm::cross(direction, std::abs(direction.y) < 0.9F ? kUp : kRight));
}

/// The axis of the shortest turn between two unit directions; any will do for opposite ones.
Vec3 TurnAxis(Vec3 from, Vec3 to) {
  const Vec3 axis = Normalized(glm::cross(from, to));
  return axis == Vec3(0) ? AnyPerpendicular(from) : axis;
}

// -90 has a floor of -1 turn and gives 270. A result within a thousandth of 360, as from -0.0001,
// becomes 0, so that rounding noise doesn't read as a full turn.
float Wrap360(float degrees) {
  const float wrapped = degrees - 360 * std::floor(degrees / 360);
  return wrapped > 360 - 1e-3F ? 0 : wrapped;
}

}  // namespace

void Bounds::Include(Vec3 point) {
  min = glm::min(min, point);
  max = glm::max(max, point);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
  const Vec3 center = matrix * Vec4(Center(), 1);
  const Vec3 half = Size() / 2.F;
  Vec3 reach(0);
  // A column is where the matrix sends one axis of the box; the absolute values, times the half
  // size, add up to the farthest corner. Half sizes (1, 0.5) turned 90 degrees about z reach (0.5,
  // 1).
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * half[axis];
  return {center - reach, center + reach};
}

std::optional<Vec3> Plane::Intersect(const Ray& ray) const {
  const float approach = glm::dot(ray.direction, normal);
  if (std::abs(approach) < 1e-6F) return std::nullopt;
  const float distance = -SignedDistance(ray.origin) / approach;
  if (distance < 0) return std::nullopt;
  return ray.At(distance);
}

Vec3 Normalized(Vec3 vector) {
  const float length = glm::length(vector);
  return length > kTiny ? vector / length : Vec3(0);
}

float MoveTowards(float current, float target, float step) {
  return std::abs(target - current) <= step ? target : current + std::copysign(step, target - current);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float step) {
  const float distance = glm::distance(current, target);
  // With a negative step the first test fails even at the target, so zero is tested too, or the
  // division would give NaN.
  return distance <= step || distance == 0 ? target : Lerp(current, target, step / distance);
}

// From 350 to 10 the difference is -340, which lies 20 above the nearest multiple of 360.
float DeltaAngle(float from, float to) { return std::remainder(to - from, 360.F); }

float Angle(Vec3 from, Vec3 to) {
  if (from == Vec3(0) || to == Vec3(0)) return 0;
  return ToDegrees(std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to)));
}

Vec3 RotateTowards(Vec3 current, Vec3 target, float maxRadians) {
  const Vec3 from = Normalized(current);
  const Vec3 to = Normalized(target);
  if (to == Vec3(0)) return from;
  if (ToRadians(Angle(from, to)) <= maxRadians) return to;
  return glm::angleAxis(maxRadians, TurnAxis(from, to)) * from;
}

Quat AngleAxis(float degrees, Vec3 axis) { return glm::angleAxis(ToRadians(degrees), Normalized(axis)); }

Quat FromEuler(Vec3 degrees) {
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  const Vec3 right = axes[0], up = axes[1], forward = axes[2];
  const float level = std::hypot(forward.x, forward.z);
  // `level` is never negative, so x lies between -90 and 90 before wrapping: a pitch of 120 comes
  // back as 60, with y and z each at 180.
  Vec3 radians(std::atan2(-forward.y, level), 0, 0);
  if (level > 1e-4F) {
    radians.y = std::atan2(forward.x, forward.z);
    radians.z = std::atan2(right.y, up.y);
  } else {  // Looking straight up or down, y and z turn about one axis: y takes it all.
    radians.y = std::atan2(-right.z, right.x);
  }
  return {Wrap360(ToDegrees(radians.x)), Wrap360(ToDegrees(radians.y)), Wrap360(ToDegrees(radians.z))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3(0)) return kNoRotation;
  const Vec3 x = Normalized(glm::cross(up, z));
  if (x == Vec3(0)) return FromToRotation(kForward, z);
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  const float angle = Angle(from, to);
  return angle == 0 ? kNoRotation : AngleAxis(angle, TurnAxis(Normalized(from), Normalized(to)));
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, t)); }

// The conjugate is the inverse only for a rotation of unit length.
Quat Inverse(Quat rotation) { return glm::conjugate(rotation); }

Vec3 Rotate(Quat rotation, Vec3 vector) { return rotation * vector; }
