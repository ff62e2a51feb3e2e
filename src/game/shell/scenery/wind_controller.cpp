/*
 * Each round rewrites only z, so the object keeps its width and height; a negative z mirrors it in
 * depth.
 */
#include "game/shell/scenery/wind_controller.h"

#include "engine/core/random.h"

Routine WindController::Blow() {
  while (true) {
    Vec3 scale = Object().LocalScale();
    scale.z = Random::Range(-1, 1);
    Object().SetLocalScale(scale);
    co_await WaitSeconds(Random::Int(3, 5));
  }
}
