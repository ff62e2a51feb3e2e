/*
 * When the drag ends, a routine takes over the piece's fall and, frame by frame, points its
 * velocity at the nearest frozen ball in reach, until the body turns kinematic.
 */
#include "game/gameplay/toppings/decoration_drop_guide.h"

#include "engine/physics/rigidbody.h"
#include "game/gameplay/icecream/icecream_ball.h"
#include "toolkit/interaction/touch/drag.h"

void DecorationDropGuide::Describe(Type<DecorationDropGuide>& type) {
  type.Field("reach", &DecorationDropGuide::reach).Field("speed", &DecorationDropGuide::speed);
}

void DecorationDropGuide::Start() {
  Get<Drag>()->OnDragEnd.Subscribe(this, [this] { StartRoutine(Fall()); });
}

Routine DecorationDropGuide::Fall() {
  // IcecreamDecoration::Freeze makes the body kinematic when the piece sticks, which ends the
  // loop.
  for (Rigidbody& body = *Get<Rigidbody>(); !body.isKinematic;) {
    if (const SceneObject* ball = NearestBall()) {
      // Replaces the whole velocity, including what gravity has added; out of reach, the piece
      // just falls.
      body.SetVelocity(Normalized(ball->Position() - Object().Position()) * speed);
    }
    co_await NextFrame();
  }
}

const SceneObject* DecorationDropGuide::NearestBall() const {
  const SceneObject* nearest = nullptr;
  float shortest = reach;
  for (const IcecreamBall* ball : IcecreamBall::GetIcecreamBalls()) {
    const float distance = glm::distance(ball->Object().Position(), Object().Position());
    if (ball->State() != IcecreamBall::BallState::Freeze || distance >= shortest) continue;
    nearest = &ball->Object();
    shortest = distance;
  }
  return nearest;
}
