#pragma once

#include "engine/core/math.h"

/// A placement relative to a parent: scaled, then rotated, then moved.
struct Transform {
  Vec3 position{0};
  Quat rotation = kNoRotation;
  Vec3 scale{1};

  Mat4 Matrix() const;
};
