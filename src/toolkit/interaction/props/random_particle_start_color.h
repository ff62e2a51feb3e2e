#pragma once

#include "engine/scene/component.h"

/// Gives the particles that the system on its object emits a new random hue in every frame.
class RandomParticleStartColor : public Component {
 public:
  static void Describe(Type<RandomParticleStartColor>& type);

  /// As `HSBColorModel` takes them.
  float saturation = 0.8F;
  float brightness = 0.8F;

 private:
  void Update() override;
  void CheckSettings() const;
};
