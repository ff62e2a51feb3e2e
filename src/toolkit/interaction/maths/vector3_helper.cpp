/*
 * Each plane's two coordinates go to the same 2D measurement.
 */
#include "toolkit/interaction/maths/vector3_helper.h"

#include "toolkit/interaction/maths/vector3_extensions.h"

namespace Vector3Helper {

using Vector3Extensions::GetCWAngleInPlane;

float GetAngleInXYPlane(Vec3 from, Vec3 to) { return GetCWAngleInPlane({from.x, from.y}, {to.x, to.y}); }
float GetAngleInYZPlane(Vec3 from, Vec3 to) { return GetCWAngleInPlane({from.y, from.z}, {to.y, to.z}); }
// Here z comes before x, because z cross x is +y; swapped, the sign would flip.
float GetAngleInXZPlane(Vec3 from, Vec3 to) { return GetCWAngleInPlane({from.z, from.x}, {to.z, to.x}); }

}  // namespace Vector3Helper
