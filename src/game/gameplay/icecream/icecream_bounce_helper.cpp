/*
 * Plays the splash of a landing in the flavour's colours, faster for a faster fall.
 */
#include "game/gameplay/icecream/icecream_bounce_helper.h"

#include "engine/render/particle_system.h"

void IcecreamBounceHelper::Describe(Type<IcecreamBounceHelper>& type) {
  type.Field("minTriggerSpeed", &IcecreamBounceHelper::minTriggerSpeed)
      .Field("speedFactor", &IcecreamBounceHelper::speedFactor);
}

void IcecreamBounceHelper::ShowParticles(const std::vector<Color>& colors, float speed) {
  if (speed < minTriggerSpeed || colors.empty()) return;
  for (std::size_t i = 0; ParticleSystem * particles : GetAllInChildren<ParticleSystem>()) {
    // With two colours and three systems, the systems take colours 0, 1 and 0. The check for an
    // empty list above keeps index 0 valid.
    particles->startColor = colors[i < colors.size() ? i : 0];
    particles->startSpeed = speedFactor * speed;
    particles->Play();
    ++i;
  }
}
