/*
 * Cuts an outline into convex pieces by clipping ears. The outline is first made to run
 * anticlockwise, since the tests here take a left turn as convex. If it is then convex and has few
 * enough corners it is returned whole; otherwise triangles are cut off one at a time.
 */
#include "engine/physics/convex_pieces.h"

#include <algorithm>
#include <optional>

namespace {

/// Positive when the path a, b, c turns left.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

/// A corner with its two neighbours.
struct Corner {
  Corner(const Outline& outline, std::size_t index)
      : before(outline[(index + outline.size() - 1) % outline.size()]),
        at(outline[index]),
        after(outline[(index + 1) % outline.size()]) {}

  bool IsConvex() const { return Turn(before, at, after) >= 0; }

  bool Covers(Vec2 point) const {
    // Points equal to a corner are passed over, as the triangle's own corners would otherwise rule
    // out every ear. A point on an edge counts as covered.
    return point != before && point != at && point != after && Turn(before, at, point) >= 0 &&
           Turn(at, after, point) >= 0 && Turn(after, before, point) >= 0;
  }

  Vec2 before, at, after;
};

bool IsConvex(const Outline& outline) {
  for (std::size_t i = 0; i < outline.size(); ++i) {
    // Left turns throughout prove convexity only because the outline does not cross itself.
    if (!Corner(outline, i).IsConvex()) return false;
  }
  return true;
}

/// A corner that can be cut off without cutting through the rest.
std::optional<std::size_t> FindEar(const Outline& outline) {
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Corner corner(outline, i);
    if (corner.IsConvex() && std::ranges::none_of(outline, [&](Vec2 p) { return corner.Covers(p); }))
      return i;
  }
  return std::nullopt;
}

}  // namespace

float SignedArea(const Outline& outline) {
  float area = 0;
  // Sums a fan of triangles from the first corner; those that turn right count negative, which
  // makes up for hollows. Fewer than three corners give 0.
  for (std::size_t i = 2; i < outline.size(); ++i) area += Turn(outline[0], outline[i - 1], outline[i]) / 2;
  return area;
}

std::vector<Outline> ConvexPieces(Outline outline, std::size_t mostCorners) {
  if (SignedArea(outline) < 0) std::ranges::reverse(outline);
  if (outline.size() <= mostCorners && IsConvex(outline)) return {outline};

  std::vector<Outline> triangles;
  while (outline.size() >= 3) {
    const auto ear = FindEar(outline);
    if (!ear) break;
    const Corner corner(outline, *ear);
    triangles.push_back({corner.before, corner.at, corner.after});
    // Each cut removes one corner, so a pentagon takes three cuts.
    outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(*ear));
  }
  return triangles;
}
