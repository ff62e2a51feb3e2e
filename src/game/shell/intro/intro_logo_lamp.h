#pragma once

#include <memory>

#include "engine/scene/component.h"

class Sprite;

/// Blinks the sprite renderer on its object between two sprites, for ever.
class IntroLogoLamp : public Component {
 public:
  static void Describe(Type<IntroLogoLamp>& type);

 private:
  void Start() override { StartRoutine(LampBlink()); }
  Routine LampBlink();

  std::shared_ptr<Sprite> on;
  std::shared_ptr<Sprite> off;
  float startDelay = 0;      // seconds
  float blinkFrequency = 1;  // seconds from one lighting to the next
};
