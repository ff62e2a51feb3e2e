/*
 * Tilts a bottle about its forward axis as it nears the top edge of the view.
 */
#include "game/gameplay/toppings/bottle_tilt.h"

#include <algorithm>

#include "engine/render/camera.h"

void BottleTilt::Describe(Type<BottleTilt>& type) {
  type.Field("length", &BottleTilt::length).Field("maxAngle", &BottleTilt::maxAngle);
}

void BottleTilt::LateUpdate() {
  // With a length of 0.4 and a viewport height of 0.8, the headroom is 0.2 and the tilt 45
  // degrees, or maxAngle if that is smaller.
  const float headroom = 1 - Camera::Main()->WorldToViewportPoint(Object().Position()).y;
  Object().SetLocalRotation(AngleAxis(std::min(90 * Clamp01(1 - headroom / length), maxAngle), kForward));
}
