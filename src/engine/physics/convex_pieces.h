#pragma once

#include <vector>

#include "engine/core/math.h"

using Outline = std::vector<Vec2>;

/// Positive for an outline that runs anticlockwise.
float SignedArea(const Outline& outline);

/// Convex outlines of at most `mostCorners` corners that together cover `outline`, which must not cross
/// itself: the outline itself when it will do, otherwise triangles.
std::vector<Outline> ConvexPieces(Outline outline, std::size_t mostCorners);
