#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"

/// The pivot that squashes a landing ball's picture. The particle systems below it are the splash.
class IcecreamBounceHelper : public Component {
 public:
  static void Describe(Type<IcecreamBounceHelper>& type);

  /// One colour for each system; those beyond the last take the first. `speed` is that of the fall.
  void ShowParticles(const std::vector<Color>& colors, float speed);

 private:
  float minTriggerSpeed = 1;
  float speedFactor = 1;
};
