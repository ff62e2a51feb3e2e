#pragma once

#include <optional>

#include "engine/animation/animation_curve.h"
#include "engine/scene/component.h"

/// Sends its object to wherever finger 0 comes down, along `curve`. The main camera must be orthographic.
class CustomEaseExample : public Component {
 public:
  static void Describe(Type<CustomEaseExample>& type) { type.Field("curve", &CustomEaseExample::curve); }

  std::optional<AnimationCurve> curve;

 private:
  void Update() override;
};
