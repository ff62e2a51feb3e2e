#pragma once

#include "engine/core/math.h"

/// The turn between two directions as seen in one plane, in degrees from -180 to 180. It is negative
/// when their cross product points along the third axis.
namespace Vector3Helper {

float GetAngleInXYPlane(Vec3 from, Vec3 to);
float GetAngleInYZPlane(Vec3 from, Vec3 to);
float GetAngleInXZPlane(Vec3 from, Vec3 to);

}  // namespace Vector3Helper
