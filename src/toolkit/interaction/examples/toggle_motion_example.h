#pragma once

#include "engine/scene/component.h"

/// A touch on its object stops or restarts the object's `ConstantHover` and `ConstantRotate`.
class ToggleMotionExample : public Component {
 private:
  void Start() override;
  void HandleTouch();
};
