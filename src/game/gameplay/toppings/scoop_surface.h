#pragma once

#include "engine/scene/component.h"

/// Says how large a ball looks. It stands beside the ball's touch collider, which is made larger than that
/// for small fingers, so that toppings would otherwise stick in the air.
class ScoopSurface : public Component {
 public:
  static void Describe(Type<ScoopSurface>& type) { type.Field("radius", &ScoopSurface::radius); }

  /// Where a topping that sticks at `point` sits: at most `share` of the way from the centre to the outline.
  Vec3 Seat(Vec3 point, float share) const {
    const Vec3 centre = Object().Position();
    return MoveTowards(centre, {Vec2(point), centre.z}, share * radius * Object().WorldScale().x);
  }

 private:
  float radius = 0.25F;  // in its object's units
};
