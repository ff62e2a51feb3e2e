#pragma once

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <optional>

// Space is left-handed: x right, y up, z forward. Angles are degrees unless a name says otherwise.

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265F;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// An axis-aligned rectangle whose (x, y) is its bottom left corner.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Center() const { return {x + width / 2, y + height / 2}; }
  bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  bool operator==(const Rect&) const = default;
};

/// An axis-aligned box.
struct Bounds {
  Vec3 min{0}, max{0};

  Vec3 Center() const { return (min + max) / 2.F; }
  Vec3 Size() const { return max - min; }
  void Include(Vec3 point);
  /// The smallest box that holds this one after `matrix` has moved it.
  Bounds Transformed(const Mat4& matrix) const;
};

struct Ray {
  Vec3 origin{0};
  Vec3 direction = kForward;  // unit length

  Vec3 At(float distance) const { return origin + direction * distance; }
};

struct Plane {
  Vec3 point{0};
  Vec3 normal = kUp;  // unit length

  float SignedDistance(Vec3 to) const { return glm::dot(to - point, normal); }
  /// None when the ray runs beside the plane or away from it.
  std::optional<Vec3> Intersect(const Ray& ray) const;
};

constexpr float ToRadians(float degrees) { return degrees * (kPi / 180); }
constexpr float ToDegrees(float radians) { return radians * (180 / kPi); }
constexpr float Clamp01(float value) { return value < 0 ? 0 : value > 1 ? 1 : value; }

/// Blends numbers, vectors or colours; `t` outside 0 to 1 overshoots.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

/// The unit vector, or zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 vector);

/// Steps towards `target` by at most `step`, never past it.
float MoveTowards(float current, float target, float step);
Vec3 MoveTowards(Vec3 current, Vec3 target, float step);

/// The shortest signed turn between two angles, from -180 to 180.
float DeltaAngle(float from, float to);

/// The unsigned angle between two directions; 0 when either is zero.
float Angle(Vec3 from, Vec3 to);

/// Turns the direction `current` towards `target` by at most `maxRadians`. The result has unit length.
Vec3 RotateTowards(Vec3 current, Vec3 target, float maxRadians);

Quat AngleAxis(float degrees, Vec3 axis);
/// The rotation about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// The inverse of `FromEuler`, each angle from 0 to 360.
Vec3 ToEuler(Quat rotation);
/// The rotation whose forward axis is `forward` and whose up axis leans towards `up`.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
/// The shortest rotation that turns one direction into the other.
Quat FromToRotation(Vec3 from, Vec3 to);
/// Blends along the shorter arc.
Quat Slerp(Quat from, Quat to, float t);
Quat Inverse(Quat rotation);
Vec3 Rotate(Quat rotation, Vec3 vector);
