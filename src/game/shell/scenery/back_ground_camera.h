#pragma once

#include "engine/scene/component.h"

/// Keeps the field of view of its object's camera the same as the main camera's, and turns it as that
/// one turns, so that the sky stays on the horizon.
class BackGroundCamera : public Component {
 private:
  void Start() override;
  void LateUpdate() override;

  Quat offset = kNoRotation;  // from the main camera's rotation, as the level has it
};
