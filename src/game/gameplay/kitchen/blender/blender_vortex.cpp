/*
 * Blends the velocity and spin of each loose body in the trigger towards a current, a little per
 * physics step and only while the blade turns.
 */
#include "game/gameplay/kitchen/blender/blender_vortex.h"

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/gameplay/kitchen/blender/blender_blade.h"

void BlenderVortex::Describe(Type<BlenderVortex>& type) {
  type.Field("blade", &BlenderVortex::blade)
      .Field("radii", &BlenderVortex::radii)
      .Field("speed", &BlenderVortex::speed)
      .Field("grip", &BlenderVortex::grip)
      .Field("spin", &BlenderVortex::spin);
}

void BlenderVortex::OnTriggerStay(Collider& other) {
  Rigidbody* body = other.AttachedBody();
  if (!body || body->isKinematic || blade->SpeedShare() <= 0) return;
  // Grip 12 at full blade speed and a step of 0.02 s give 0.24. The clamp keeps a strong grip from
  // overshooting the current.
  const float pull = Clamp01(grip * blade->SpeedShare() * Time::kFixedDelta);
  // The current has no z part, so motion towards or away from the viewer dies down.
  const Vec3 flow(FlowAt(body->Object().Position() - Object().Position()), 0);
  body->SetVelocity(Lerp(body->Velocity(), flow, pull));
  body->SetAngularVelocity(Lerp(body->AngularVelocity(), kForward * spin, pull));
}

Vec2 BlenderVortex::FlowAt(Vec2 offset) const {
  constexpr float kSteering = 2.5F;  // the pull back to the oval per radius off it, against the flow along it
  // Dividing by the radii turns the oval into a circle of radius 1.
  const Vec2 onCircle = offset / radii;
  const float reach = glm::length(onCircle);
  // The centre has no direction of its own; any fixed one avoids a division by zero.
  const Vec2 outwards = reach > 0 ? onCircle / reach : Vec2(1, 0);
  const Vec2 along(-outwards.y, outwards.x);
  // At reach 1 only the flow along the oval is left; at 1.4 the inward part, 0.4 * 2.5, equals it.
  return (along + outwards * (1 - reach) * kSteering) * radii / std::max(radii.x, radii.y) * speed;
}
