/*
 * Builds motions as a function of progress together with their length, in units for a move and
 * degrees for a turn.
 */
#include "engine/tween/motions.h"

#include <cmath>

#include "engine/tween/smooth_path.h"

namespace Motions {

Tween::Motion Move(SceneObject& object, std::vector<Vec3> points, Space space) {
  const bool local = space == Space::Local;
  // The present place becomes the first point, so a single target still makes a stretch.
  points.insert(points.begin(), local ? object.LocalPosition() : object.Position());
  const SmoothPath path(std::move(points));
  const auto set = local ? &SceneObject::SetLocalPosition : &SceneObject::SetPosition;
  return {[&object, set, path](float progress) { (object.*set)(path.At(progress)); }, path.Length()};
}

Tween::Motion Turn(SceneObject& object, Quat to, Space space) {
  const bool local = space == Space::Local;
  const Quat from = local ? object.LocalRotation() : object.Rotation();
  const auto set = local ? &SceneObject::SetLocalRotation : &SceneObject::SetRotation;
  // A quaternion and its negative are the same rotation, hence the absolute value; the clamp keeps
  // rounding from pushing `acos` out of its domain. A dot product of 0.7071 gives 90 degrees.
  const float degrees = ToDegrees(2 * std::acos(Clamp01(std::abs(glm::dot(from, to)))));
  return {[&object, set, from, to](float progress) {
            (object.*set)(progress == 1 ? to : Slerp(from, to, progress));
          },
          degrees};
}

}  // namespace Motions
