/*
 * Swaps the lamp's sprite in an endless routine, showing `on` first once `startDelay` has passed.
 */
#include "game/shell/intro/intro_logo_lamp.h"

#include "engine/io/resources.h"
#include "engine/render/sprite_renderer.h"

void IntroLogoLamp::Describe(Type<IntroLogoLamp>& type) {
  type.Field("on", &IntroLogoLamp::on)
      .Field("off", &IntroLogoLamp::off)
      .Field("startDelay", &IntroLogoLamp::startDelay)
      .Field("blinkFrequency", &IntroLogoLamp::blinkFrequency);
}

Routine IntroLogoLamp::LampBlink() {
  co_await WaitSeconds(startDelay);
  for (bool lit = true;; lit = !lit) {
    Get<SpriteRenderer>()->sprite = lit ? on : off;
    // `blinkFrequency` is a whole period, so 1 means half a second lit and half a second dark.
    co_await WaitSeconds(blinkFrequency / 2);
  }
}
