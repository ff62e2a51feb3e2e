/*
 * Guides one ball from its release until its state is no longer Moving. The release event picks
 * one of four courses: leave the ball alone, drop it in front, steer it over the top of the ice
 * cream, or let it fall unguided. The steering runs as routines that set the body's velocity anew
 * each frame. Whether the ball lands is still decided by its sensor's contacts in
 * IcecreamPhysicsHelper.
 */
#include "game/gameplay/icecream/icecream_drop_guide.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/gameplay/icecream/icecream.h"
#include "game/gameplay/icecream/icecream_ball.h"
#include "game/gameplay/icecream/icecream_ball_2d_collider.h"
#include "game/gameplay/icecream/icecream_helper.h"
#include "game/gameplay/icecream/icecream_physics_helper.h"

namespace {

constexpr float kNearEnough = 0.05F;  // to the top of the hop, which is neared ever more slowly
constexpr float kMissDepth = 0.77F;   // as a share of the cone's distance: in front of every prop

Vec3 Rim() { return Icecream::Instance()->Object().Position(); }

}  // namespace

void IcecreamDropGuide::Describe(Type<IcecreamDropGuide>& type) {
  type.Field("sensor", &IcecreamDropGuide::sensor)
      .Field("reach", &IcecreamDropGuide::reach)
      .Field("highest", &IcecreamDropGuide::highest)
      .Field("dropHeight", &IcecreamDropGuide::dropHeight)
      .Field("wobble", &IcecreamDropGuide::wobble)
      .Field("pull", &IcecreamDropGuide::pull);
}

void IcecreamDropGuide::Start() {
  Icecream::Instance()->OnBallRelease.Subscribe(this, &IcecreamDropGuide::OnBallRelease);
}

void IcecreamDropGuide::OnBallRelease(IcecreamBall& ball) {
  // The ice cream announces every released ball, and each guide answers only for its own.
  if (&ball.Object() != &Object()) return;
  StopAllRoutines();
  if (!Get<IcecreamPhysicsHelper>()->CanLand()) return;
  if (Seat().y - Rim().y > highest) return FallInFront();
  // Signed and in units of `reach`. With a reach of 1 and a wobble of 0.1, a ball let go 0.5 to
  // the right has a miss of 0.5 and sits 0.05 right of centre.
  const float miss = (Object().Position().x - Rim().x) / reach;
  offCentre = wobble * miss;
  StartRoutine(std::abs(miss) <= 1 ? Fall(std::abs(miss)) : FallUnguided());
}

Routine IcecreamDropGuide::Hop() {
  Rigidbody2D& body = *Get<Rigidbody2D>();
  const float gravity = std::abs(Physics2D::gravity.y) * body.gravityScale;
  const float size = sensor->WorldBounds().Size().x;

  // Off during the climb, so that rising past the scoops does not count as landing on them.
  sensor->SetEnabled(false);
  for (Vec3 seat = Seat(); IsFalling(); seat = Seat()) {
    const float climb = seat.y + dropHeight - Object().Position().y;
    if (climb < kNearEnough) break;
    // The speed that just carries the ball up by `climb` against gravity: with gravity 10 and 0.2
    // to climb, 2 units a second.
    body.SetVelocity({0, std::sqrt(2 * gravity * climb)});
    SteerOver(seat);
    // It passes in front of the scoops below its seat, not through them.
    const float forward = std::clamp(climb - dropHeight, 0.F, size);
    // `forward` is how far the ball is below its seat, at most its own width, and 0 from the seat
    // upwards.
    Object().SetPosition({Vec2(Object().Position()), seat.z - forward});
    co_await NextFrame();
  }
  if (!IsFalling()) co_return;
  Object().SetPosition({Vec2(Object().Position()), Rim().z});
  sensor->SetEnabled(true);
}

// With a sloppiness of 0.5 and a dropHeight of 0.3, a ball less than 0.15 above its seat hops
// first. The seat is worked out anew each frame, as the tower may change meanwhile.
Routine IcecreamDropGuide::Fall(float sloppiness) {
  // The further it has to be steered, the more height it needs.
  if (Object().Position().y < Seat().y + dropHeight * sloppiness) co_await Hop();
  while (IsFalling()) {
    SteerOver(Seat());
    co_await NextFrame();
  }
}

// Contacts still count until the ball's centre is down at the rim, so it can yet land on the side
// of a tower.
Routine IcecreamDropGuide::FallUnguided() {
  while (IsFalling() && Object().Position().y > Rim().y) co_await NextFrame();
  if (IsFalling()) FallInFront();
}

void IcecreamDropGuide::FallInFront() {
  Get<IcecreamPhysicsHelper>()->DisableHitCheck();
  // Along the line of sight, so that nothing jumps on the screen.
  const Vec3 eye = IcecreamHelper::Instance()->IcecreamCamera()->Object().Position();
  // A ball 10 units from the camera is put 7.7 units from it.
  Object().SetPosition(Lerp(eye, Object().Position(), kMissDepth));
}

bool IcecreamDropGuide::IsFalling() const {
  return Get<IcecreamBall>()->State() == IcecreamBall::BallState::Moving;
}

// With the tallest frozen top at 2 and a ball 0.8 high, the centre rests at 2.4. Without frozen
// sensors the rim is the top.
Vec3 IcecreamDropGuide::Seat() const {
  float top = Rim().y;
  for (const auto* other : Icecream::Instance()->GetAllInChildren<IcecreamBall2DCollider>()) {
    if (other->freezed) top = std::max(top, other->Get<Collider2D>()->WorldBounds().max.y);
  }
  return {Rim().x + offCentre, top + sensor->WorldBounds().Size().y / 2, Rim().z};
}

void IcecreamDropGuide::SteerOver(Vec3 seat) {
  Rigidbody2D& body = *Get<Rigidbody2D>();
  // Only the sideways speed is replaced, so gravity keeps its hold. A gap of 0.1 with a pull of 14
  // gives 1.4 units a second.
  body.SetVelocity({(seat.x - Object().Position().x) * pull, body.Velocity().y});
}
