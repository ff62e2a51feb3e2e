#pragma once

#include <optional>

#include "engine/scene/component.h"

/// Marks the collider, in the main camera's world, through which things enter the ice cream's world.
class IcecreamReleasePanel : public Component {
 public:
  /// The point of the panel that the main camera sees behind `point`, if any.
  static std::optional<Vec3> PointBehind(Vec3 point);

 private:
  void Start() override { Object().layer = Layer("releasepanel"); }
};
