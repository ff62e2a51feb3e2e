#pragma once

#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

/// The motions that the tweeners share. Each starts from where the object is now and ends exactly on its
/// target; it holds the object by reference, so the object must own the tween.
namespace Motions {

enum class Space { World, Local };

/// In a smooth curve through `points`; straight when there is one.
Tween::Motion Move(SceneObject& object, std::vector<Vec3> points, Space space);
/// The shorter way.
Tween::Motion Turn(SceneObject& object, Quat to, Space space);

/// As `Lerp`, without its rounding at the end.
template <class T>
T Between(const T& from, const T& to, float progress) {
  return progress == 1 ? to : Lerp(from, to, progress);
}

}  // namespace Motions
