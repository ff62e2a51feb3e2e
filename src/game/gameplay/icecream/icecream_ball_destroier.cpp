/*
 * Removes the ball whose collider enters the trigger, in 3D or 2D.
 */
#include "game/gameplay/icecream/icecream_ball_destroier.h"

#include "engine/physics/collider.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/gameplay/icecream/icecream_ball.h"

namespace {

// The ball is looked up beside the attached body, not the collider. A collider without a body, or
// a body without a ball, is ignored.
void RemoveBallOf(const Component* body) {
  if (IcecreamBall* ball = body ? body->Get<IcecreamBall>() : nullptr) ball->Remove();
}

}  // namespace

void IcecreamBallDestroier::OnTriggerEnter(Collider& other) { RemoveBallOf(other.AttachedBody()); }

void IcecreamBallDestroier::OnTriggerEnter2D(Collider2D& other) { RemoveBallOf(other.AttachedBody()); }
