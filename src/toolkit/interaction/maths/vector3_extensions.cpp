/*
 * Changes vectors' lengths and measures signed angles.
 */
#include "toolkit/interaction/maths/vector3_extensions.h"

namespace Vector3Extensions {

Vec3 CopyChangeMagnitude(Vec3 vector, float magnitude) { return Normalized(vector) * magnitude; }

Vec3 CopyClampMagnitude(Vec3 vector, float min, float max) {
  const float length = glm::length(vector);
  return CopyChangeMagnitude(vector, length < min ? min : glm::min(length, max));
}

// From (1, 0) to (0, 1) the cross product points along +z, a counterclockwise turn, so the result
// is -90.
float GetCWAngleInPlane(Vec2 from, Vec2 to) {
  const Vec3 a = Normalized({from, 0}), b = Normalized({to, 0});
  return glm::cross(a, b).z > 0 ? -Angle(a, b) : Angle(a, b);
}

}  // namespace Vector3Extensions
