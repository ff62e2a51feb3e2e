#pragma once

#include "engine/core/random.h"
#include "engine/scene/component.h"

/// Says how large a ball looks. It stands beside the ball's touch collider, on whose outline, clear of the
/// scoop, all toppings would otherwise stick.
class ScoopSurface : public Component {
 public:
  static void Describe(Type<ScoopSurface>& type) { type.Field("radius", &ScoopSurface::radius); }

  /// The place on the scoop's face that is nearest to `point`. Both are in the world.
  Vec3 NearestSeat(Vec3 point) const {
    const Vec3 centre = Object().Position();
    return MoveTowards(centre, {Vec2(point), centre.z}, radius * Object().WorldScale().x);
  }
  Vec3 RandomSeat() const { return Object().TransformPoint(Random::InsideUnitSphere() * radius); }

 private:
  float radius = 0.25F;  // in its object's units
};
