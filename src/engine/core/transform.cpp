/*
 * Scales the rotated axes as matrix columns, which equals translation times rotation times scale.
 */
#include "engine/core/transform.h"

#include <glm/gtc/quaternion.hpp>

Mat4 Transform::Matrix() const {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
          Vec4(position, 1)};
}
