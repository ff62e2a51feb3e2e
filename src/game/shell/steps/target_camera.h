#pragma once

#include "engine/scene/component.h"

/// Turns the camera on its object into a mere pose for camera moves.
class TargetCamera : public Component {
  void Awake() override;
};
