/*
 * Picks a new hue for the particle system's start colour each frame, with the saturation and
 * brightness set in the level.
 */
#include "toolkit/interaction/props/random_particle_start_color.h"

#include "engine/core/random.h"
#include "engine/render/particle_system.h"
#include "toolkit/interaction/maths/hsb_color_model.h"

void RandomParticleStartColor::Describe(Type<RandomParticleStartColor>& type) {
  type.Field("saturation", &RandomParticleStartColor::saturation);
  type.Field("brightness", &RandomParticleStartColor::brightness);
  type.Check(&RandomParticleStartColor::CheckSettings);
}

// Relies on `CheckSettings`: a missing system is not tested for here, and values out of range
// would make `FromAhsb` throw.
void RandomParticleStartColor::Update() {
  Get<ParticleSystem>()->startColor =
      HSBColorModel::FromAhsb(255, Random::Range(0, 360), saturation, brightness);
}

void RandomParticleStartColor::CheckSettings() const {
  if (!Get<ParticleSystem>()) throw ContentError("it needs a ParticleSystem on its object");
  // Clamping changes a value out of range, and NaN never equals itself, so both are refused.
  if (Clamp01(saturation) != saturation || Clamp01(brightness) != brightness) {
    throw ContentError("saturation and brightness run from 0 to 1");
  }
}
