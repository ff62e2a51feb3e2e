/*
 * Small helpers for random numbers, number lists and curves.
 */
#include "toolkit/interaction/maths/math_utils.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/core/random.h"
#include "engine/tween/smooth_path.h"

namespace MathUtils {

int BetterRandomInt(int min, int max) {
  return min + static_cast<int>(std::lround((max - min) * Random::Value()));
}

std::vector<int> createNumberList(int amount) {
  // A negative amount gives an empty list; unclamped, it would turn into a huge size.
  std::vector<int> numbers(std::max(amount, 0));
  std::iota(numbers.begin(), numbers.end(), 0);
  return numbers;
}

// The curve is computed in 3D with z at 0.
Vec2 GetSplinePoint(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
  return CatmullRom({p0, 0}, {p1, 0}, {p2, 0}, {p3, 0}, t);
}

}  // namespace MathUtils
