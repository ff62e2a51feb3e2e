#pragma once

#include <vector>

#include "engine/core/math.h"

/// The point at `t` on the smooth curve from `p1` (0) to `p2` (1), which comes from `p0` and goes on to `p3`.
Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);

/// A smooth curve through two or more points. Two give a straight line.
class SmoothPath {
 public:
  explicit SmoothPath(std::vector<Vec3> points) : points(std::move(points)) {}

  /// From 0 to 1, of which each stretch between two points takes an equal share. It runs on beyond both.
  Vec3 At(float t) const;
  /// Measured straight from point to point.
  float Length() const;

 private:
  std::vector<Vec3> points;
};
