#pragma once

#include "engine/scene/component.h"

/// Keeps the field of view of its object's camera the same as the main camera's.
class BackGroundCamera : public Component {
 private:
  void Update() override;
};
