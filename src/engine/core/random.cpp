#include "engine/core/random.h"

#include <random>

namespace {

// The standard fixes this generator's output but not its distributions, so those are written here.
std::mt19937_64 generator;

}  // namespace

void Random::Seed(std::uint64_t seed) { generator.seed(seed); }

float Random::Value() {
  constexpr int kBits = 24;
  return static_cast<float>(generator() >> (64 - kBits)) / ((1 << kBits) - 1);
}

float Random::Range(float min, float max) { return Lerp(min, max, Value()); }

int Random::Int(int min, int max) {
  if (max <= min) return min;
  const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min + 1);
  return static_cast<int>(min + static_cast<std::int64_t>(generator() % count));
}

Vec3 Random::InsideUnitSphere() {
  while (true) {
    const Vec3 point{Range(-1, 1), Range(-1, 1), Range(-1, 1)};
    if (glm::dot(point, point) <= 1) return point;
  }
}
