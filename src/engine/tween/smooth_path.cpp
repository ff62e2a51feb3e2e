/*
 * Evaluates a smooth curve through a list of points, giving each stretch the same share of
 * progress whatever its length.
 */
#include "engine/tween/smooth_path.h"

#include <algorithm>

Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
  const Vec3 step = p2 - p1, leaving = (p2 - p0) / 2.F, arriving = (p3 - p1) / 2.F;
  return p1 +
         t * (leaving + t * (3.F * step - 2.F * leaving - arriving + t * (leaving + arriving - 2.F * step)));
}

Vec3 SmoothPath::At(float t) const {
  if (t == 1) return points.back();
  const int stretches = static_cast<int>(points.size()) - 1;
  // With four points, t = 0.5 falls halfway along stretch 1. Progress outside 0 to 1 extends the
  // first or last stretch.
  const int i = std::clamp(static_cast<int>(t * stretches), 0, stretches - 1);
  const Vec3 from = points[i], to = points[i + 1];
  // At the ends a neighbour is mirrored, which makes a two-point path straight and even.
  const Vec3 before = i > 0 ? points[i - 1] : from - (to - from);
  const Vec3 after = i + 1 < stretches ? points[i + 2] : to + (to - from);
  return CatmullRom(before, from, to, after, t * stretches - i);
}

// Sums straight lines between the points, so a bent curve is longer than this.
float SmoothPath::Length() const {
  float length = 0;
  for (std::size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
  return length;
}
