/*
 * Passes requests for sky colours and showers on to components found below its object. Start
 * collects them once, so requests made earlier find nothing and have no effect.
 */
#include "game/shell/scenery/icecream_sky_controller.h"

#include "game/shell/scenery/back_ground_sky.h"
#include "game/shell/scenery/back_ground_sprinkle_emitter.h"

void IcecreamSkyController::Awake() {
  // A second controller does not displace the one already registered.
  if (!instance) instance = this;
}

void IcecreamSkyController::Start() {
  sky = GetInChildren<BackGroundSky>();
  const auto found = GetAllInChildren<BackGroundSprinkleEmitter>();
  emitters.assign(found.begin(), found.end());
}

void IcecreamSkyController::SetSkyColor(Color color) {
  if (sky) sky->SetSkyColor(color);
}

void IcecreamSkyController::StartEmitSprinlkes(SprinkleType type) {
  if (auto* emitter = GetEmitterByType(type)) emitter->StartEmit();
}

void IcecreamSkyController::StopEmitSprinlkes(SprinkleType type) {
  if (auto* emitter = GetEmitterByType(type)) emitter->StopEmit();
}

BackGroundSprinkleEmitter* IcecreamSkyController::GetEmitterByType(SprinkleType type) const {
  for (const auto& emitter : emitters) {
    // Skips references that have become empty. Of two emitters with the same type, only the first
    // is ever found.
    if (emitter && emitter->Type() == type) return emitter.Get();
  }
  return nullptr;
}
