#pragma once

#include "engine/core/math.h"

namespace Vector3Extensions {

inline Vec3 CopyChangeX(Vec3 v, float x) { return {x, v.y, v.z}; }
inline Vec3 CopyChangeY(Vec3 v, float y) { return {v.x, y, v.z}; }
inline Vec3 CopyChangeZ(Vec3 v, float z) { return {v.x, v.y, z}; }
inline Vec3 CopyChangeXY(Vec3 v, float x, float y) { return {x, y, v.z}; }
inline Vec3 CopyChangeYZ(Vec3 v, float y, float z) { return {v.x, y, z}; }
inline Vec3 CopyChangeXZ(Vec3 v, float x, float z) { return {x, v.y, z}; }

/// A vector too short to have a direction becomes zero, in both of these.
Vec3 CopyChangeMagnitude(Vec3 vector, float magnitude);
Vec3 CopyClampMagnitude(Vec3 vector, float min, float max);

inline float DistanceInXYPlane(Vec3 a, Vec3 b) { return glm::length(CopyChangeZ(a - b, 0)); }
inline float DistanceInXZPlane(Vec3 a, Vec3 b) { return glm::length(CopyChangeY(a - b, 0)); }
inline float DistanceInYZPlane(Vec3 a, Vec3 b) { return glm::length(CopyChangeX(a - b, 0)); }

/// Degrees from -180 to 180; clockwise is positive, with x to the right and y up.
float GetCWAngleInPlane(Vec2 from, Vec2 to);

}  // namespace Vector3Extensions
