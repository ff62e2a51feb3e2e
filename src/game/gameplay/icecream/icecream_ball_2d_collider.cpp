/*
 * Raises an event when the other collider carries this same component and is frozen, so two balls
 * still falling pass each other without one.
 */
#include "game/gameplay/icecream/icecream_ball_2d_collider.h"

#include "engine/physics/collider_2d.h"

void IcecreamBall2DCollider::Describe(Type<IcecreamBall2DCollider>& type) {
  type.Field("cone", &IcecreamBall2DCollider::cone).Field("freezed", &IcecreamBall2DCollider::freezed);
}

void IcecreamBall2DCollider::OnTriggerEnter2D(Collider2D& other) {
  auto* sensor = other.Get<IcecreamBall2DCollider>();
  if (sensor && sensor->freezed) OnBallTriggerEnter.Raise(*sensor, sensor->cone);
}
