#pragma once

#include <cstdint>
#include <iterator>

#include "engine/core/math.h"

/// The game's one source of chance: the same seed gives the same draws on every machine.
namespace Random {

void Seed(std::uint64_t seed);

/// From 0 to 1, both possible.
float Value();
/// From `min` to `max`, both possible.
float Range(float min, float max);
/// A whole number from `min` to `max`, both possible.
int Int(int min, int max);
Vec3 InsideUnitSphere();

/// One element of a container that is not empty.
template <class Container>
const auto& Pick(const Container& items) {
  return items[Int(0, static_cast<int>(std::size(items)) - 1)];
}

}  // namespace Random
