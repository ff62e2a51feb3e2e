#pragma once

#include <vector>

#include "engine/core/math.h"

namespace MathUtils {

struct Range {
  Vec2 start{0}, end{0};
};

/// From `min` to `max`, both possible; but each of those two comes half as often as a number between.
int BetterRandomInt(int min, int max);

/// Both ends count. Always false when `a` is above `b`.
constexpr bool Between(float val, float a, float b) { return a <= val && val <= b; }

/// -1 when `a` is the smaller, 1 when `b` is, and otherwise 0.
template <class T>
constexpr int Compare(const T& a, const T& b) {
  return (b < a) - (a < b);
}

/// 0, 1, ... `amount` - 1.
std::vector<int> createNumberList(int amount);

/// The point at `t` on the smooth curve from `p1` (0) to `p2` (1), which comes from `p0` and goes on to `p3`.
Vec2 GetSplinePoint(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t);

}  // namespace MathUtils
