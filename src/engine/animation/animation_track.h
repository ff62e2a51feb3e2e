#pragma once

#include <bitset>
#include <string>
#include <vector>

#include "engine/animation/animation_curve.h"

/// Which property of which object is animated. Every value travels as a `Vec4`: a number or a flag four
/// times, a colour as (r, g, b, a), a rotation as a quaternion's (x, y, z, w).
struct TrackTarget {
  enum class Property { Position, Rotation, Scale, Active, Color, Material };

  /// Below the animated object; empty for that object itself.
  std::string object;
  Property property = Property::Position;
  std::string materialProperty;

  bool operator==(const TrackTarget&) const = default;
};

/// How one property changes during a clip.
struct AnimationTrack {
  /// Which of a value's four numbers something applies to.
  using Axes = std::bitset<4>;
  static constexpr Axes kAllAxes{0b1111};

  struct Part {
    Axes axes = kAllAxes;
    Curve<Vec4> curve;
  };

  TrackTarget target;
  std::vector<Part> parts;
  /// A rotation whose keys are Euler angles, which may wind round any number of times.
  bool euler = false;

  /// The axes that it writes.
  Axes Written() const;
  /// The value at `time`, with the axes that have no keys taken from `rest`.
  Vec4 Sample(float time, Vec4 rest) const;
};

inline Vec4 PackColor(Color c) { return {c.r, c.g, c.b, c.a}; }
inline Color UnpackColor(Vec4 v) { return {v.x, v.y, v.z, v.w}; }
inline Vec4 PackRotation(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Quat UnpackRotation(Vec4 v) { return {v.w, v.x, v.y, v.z}; }

/// `base` with the given axes taken from `value`.
Vec4 WithAxes(Vec4 base, Vec4 value, AnimationTrack::Axes axes);
