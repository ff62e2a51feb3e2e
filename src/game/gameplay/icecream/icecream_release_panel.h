#pragma once

#include "engine/scene/component.h"

/// Marks the collider, in the main camera's world, through which things enter the ice cream's world.
class IcecreamReleasePanel : public Component {
  void Start() override { Object().layer = Layer("releasepanel"); }
};
