/*
 * Times the emissions of a nozzle and leaves to its subclasses what is emitted and which movement
 * calls for it. StartEmit begins a routine that asks MoveTrigger frame by frame, calls
 * TryEmitNewObject when it agrees, and then rests.
 */
#include "game/gameplay/toppings/icecream_emitter.h"

#include <utility>

#include "engine/core/time.h"
#include "game/gameplay/icecream/icecream_release_panel.h"

namespace {

constexpr float kFirstDelay = 0.5F;

}  // namespace

void IcecreamEmitter::Describe(Type<IcecreamEmitter>& type) {
  type.Field("timeDuration", &IcecreamEmitter::timeDuration)
      .Field("triggerSpeed", &IcecreamEmitter::triggerSpeed);
}

void IcecreamEmitter::StartEmit() {
  StartRoutine(Emit());
  OnEmitStart();
}

std::optional<Vec3> IcecreamEmitter::GetStartPosition() const {
  return IcecreamReleasePanel::PointBehind(Object().Position());
}

float IcecreamEmitter::MeasureSpeed() {
  const Vec2 position = Object().Position();
  // After a 0.3 s rest, 0.01 units moved in all that time count as the way of one 0.02 s frame and
  // read as 0.5 units a second.
  return glm::distance(position, std::exchange(lastPosition, position)) / Time::Delta();
}

Routine IcecreamEmitter::Emit() {
  co_await WaitSeconds(kFirstDelay);
  while (true) {
    if (MoveTrigger()) {
      TryEmitNewObject();
      co_await WaitSeconds(timeDuration);
    }
    co_await NextFrame();
  }
}
