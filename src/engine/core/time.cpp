#include "engine/core/time.h"

#include <algorithm>
#include <cmath>

namespace {

// After a long stall the game slows down rather than leaping ahead.
constexpr float kLongestDelta = 1.F / 3;

}  // namespace

int Time::Advance(float realSeconds) {
  ++frame;
  realDelta = realSeconds;
  realNow += realDelta;
  delta = std::min(realSeconds, kLongestDelta) * scale;
  now += delta;

  // Rounding to the nearest step keeps a steady one step a frame at 60 Hz in spite of jitter.
  const int steps = std::max(0, static_cast<int>(std::lround((now - physicsNow) / kFixedDelta)));
  physicsNow += steps * static_cast<double>(kFixedDelta);
  return steps;
}
