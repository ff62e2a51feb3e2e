/*
 * Starts and stops a particle system, with a timer that ends the shower by itself.
 */
#include "game/shell/scenery/back_ground_sprinkle_emitter.h"

#include "engine/render/particle_system.h"

namespace {

constexpr float kShowerSeconds = 10;

}  // namespace

// The leading colons are needed because the member function Type hides the engine's template
// inside this class.
void BackGroundSprinkleEmitter::Describe(::Type<BackGroundSprinkleEmitter>& description) {
  description.Field("type", &BackGroundSprinkleEmitter::type);
  description.Method("StopEmit", &BackGroundSprinkleEmitter::StopEmit);
  description.Check(&BackGroundSprinkleEmitter::CheckParticles);
}

void BackGroundSprinkleEmitter::CheckParticles() const {
  if (!Get<ParticleSystem>()) throw ContentError("it needs a ParticleSystem on the same object");
}

void BackGroundSprinkleEmitter::StartEmit() {
  Get<ParticleSystem>()->Play();
  // Without this, calls at 0 and 6 seconds would stop the shower at 10 instead of 16.
  CancelInvoke();
  Invoke("StopEmit", kShowerSeconds);
}

void BackGroundSprinkleEmitter::StopEmit() { Get<ParticleSystem>()->Stop(); }
