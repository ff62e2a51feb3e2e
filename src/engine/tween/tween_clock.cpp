/*
 * Derives the state of a tween from its elapsed time alone.
 */
#include "engine/tween/tween_clock.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"

bool TweenClock::HasBegun() const { return Time::Reached(elapsed, delay); }

bool TweenClock::IsOver() const {
  // Also keeps `Progress` from dividing by a duration of 0.
  if (duration <= 0) return HasBegun();
  return passes != kForever && Time::Reached(elapsed, delay + duration * passes);
}

float TweenClock::Progress() const {
  if (!HasBegun()) return 0;
  if (IsOver()) return pingPong && passes % 2 == 0 ? 0 : 1;
  // With `pingPong` and a duration of 2, 3 seconds past the delay give position 1.5, so progress
  // 0.5 on the way back.
  const double position = std::fmod(std::max(elapsed - delay, 0.) / duration, pingPong ? 2 : 1);
  return static_cast<float>(position <= 1 ? position : 2 - position);
}
