/*
 * Switches a ball between held, falling and solid, and turns its sensors' contacts into a landing
 * or a push. While it falls, CheckSpeed gathers the speed that later sets the strength of the
 * push, the squash and the splash. A landing ends the hit check, stops the body, tells the
 * subscribers of OnBallBounce and freezes the sensors, which makes the ball a place for others to
 * land on.
 */
#include "game/gameplay/icecream/icecream_physics_helper.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween_scheduler.h"
#include "game/gameplay/icecream/icecream_ball_2d_collider.h"
#include "game/gameplay/icecream/icecream_bounce_helper.h"

namespace {

constexpr float kSteepestLanding = 30;  // degrees from up
constexpr float kPushFactor = 5;
constexpr float kLongestStride = 5;  // further in one frame is a change of worlds, not a fall
constexpr float kSquashTime = 0.2F;  // seconds each way

}  // namespace

// ResetBounceSize has to be registered, since the squash's tweens call it by name.
void IcecreamPhysicsHelper::Describe(Type<IcecreamPhysicsHelper>& type) {
  type.Field("bounceHelper", &IcecreamPhysicsHelper::bounceHelper)
      .Field("maxDegree", &IcecreamPhysicsHelper::maxDegree)
      .Field("maxDegreeSpeed", &IcecreamPhysicsHelper::maxDegreeSpeed)
      .Method("SetKinematicFalse", &IcecreamPhysicsHelper::SetKinematicFalse)
      .Method("ResetBounceSize", &IcecreamPhysicsHelper::ResetBounceSize);
}

void IcecreamPhysicsHelper::DisablePhysics() {
  oldPosition = Object().Position();
  SwitchSensors(false);
  Get<Rigidbody2D>()->bodyType = BodyType::Kinematic;
}

void IcecreamPhysicsHelper::EnablePhysics() {
  SwitchSensors(true);
  SetKinematicFalse();
  Rigidbody2D& body = *Get<Rigidbody2D>();
  // Mass goes with the area of the picture: a ball scaled to 1.5 weighs 2.25.
  body.mass = Object().LocalScale().x * Object().LocalScale().x;
  body.SetVelocity(Vec2(0));
  ResetSpeedStatistics();
}

void IcecreamPhysicsHelper::EnablePhysicsForEat() {
  for (const IcecreamBall2DCollider* sensor : colliders) {
    if (!sensor) continue;
    // Starting small lets neighbours that overlap ease apart.
    TweenScheduler::Scale(sensor->Object(), sensor->Object().LocalScale() * 0.8F, 0.5F);
    // The tween's goal above was taken from the size before this cut: a sensor of scale 1 grows
    // back to 0.8 in half a second. In the other order the goal would be 0.16.
    sensor->Object().SetLocalScale(Vec3(0.2F));
    sensor->Get<Collider2D>()->isTrigger = false;
  }
  SwitchSensors(true);
  SetKinematicFalse();
}

void IcecreamPhysicsHelper::SetKinematicFalse() { Get<Rigidbody2D>()->bodyType = BodyType::Dynamic; }

void IcecreamPhysicsHelper::CheckSpeed() {
  const float distance = glm::distance(oldPosition, Object().Position());
  // A jump of 5 units or more is not recorded, but oldPosition still follows it, so the next frame
  // is measured within the new world.
  if (distance < kLongestStride) fall.Record(distance, Time::Delta());
  oldPosition = Object().Position();
}

void IcecreamPhysicsHelper::ResetBounceSize() {
  SceneObject& pivot = bounceHelper->Object();
  // Both tweens of a squash end by calling this, and a call that comes while the other still moves
  // the pivot must not cut it short.
  if (TweenScheduler::IsTweening(pivot)) return;
  pivot.SetLocalPosition(Vec3(0));
  pivot.SetLocalScale(originalLocalSize);
}

void IcecreamPhysicsHelper::Awake() {
  for (auto* sensor : GetAllInChildren<IcecreamBall2DCollider>()) {
    colliders.emplace_back(sensor);
    sensor->OnBallTriggerEnter.Subscribe(this, &IcecreamPhysicsHelper::OnBallTriggerEnter);
  }
}

void IcecreamPhysicsHelper::SwitchSensors(bool on) {
  for (const IcecreamBall2DCollider* sensor : colliders) {
    if (sensor) sensor->Get<Collider2D>()->SetEnabled(on);
  }
}

void IcecreamPhysicsHelper::OnBallTriggerEnter(IcecreamBall2DCollider& other, bool cone) {
  if (!enableHitCheck) return;
  if (cone) return Land(kUp);

  const Vec3 direction = Object().Position() - other.Object().Position();
  // The angle is between straight up and the line from the other ball's centre to this one's. An
  // offset of (0.4, 1) is about 22 degrees and lands; (1, 1) is 45 degrees and is pushed away
  // sideways.
  if (Angle(Vec3(-Physics2D::gravity, 0), direction) < kSteepestLanding) return Land(Normalized(direction));
  // An x offset of 0.5 at speed 2 gives a force of 5, directed away from the other ball.
  Get<Rigidbody2D>()->AddForce({direction.x * fall.Speed() * kPushFactor, 0});
}

void IcecreamPhysicsHelper::Land(Vec3 direction) {
  // First of all, so that a contact with a second sensor cannot land the ball twice.
  enableHitCheck = false;
  SceneObject& pivot = bounceHelper->Object();
  // Turned before the picture is hung below it; afterwards, the turn would take the picture along.
  pivot.SetRotation(FromToRotation(kUp, direction));
  // ResetBounceSize returns to this size, so it is noted before the squash changes it.
  originalLocalSize = pivot.LocalScale();
  GetInChildren<Renderer>()->Object().SetParent(&pivot);
  Get<Rigidbody2D>()->bodyType = BodyType::Kinematic;

  OnBallBounce.Raise();
  Squash();
  // From here on other balls can land on this one, and IcecreamDropGuide counts it in the height
  // of the tower.
  for (IcecreamBall2DCollider* sensor : colliders) sensor->freezed = true;
  bounceHelper->ShowParticles(colors, fall.Speed());
}

void IcecreamPhysicsHelper::Squash() {
  SceneObject& pivot = bounceHelper->Object();
  // Speed adds to the squash up to maxDegreeSpeed or 1, whichever is less. With a maxDegree of 0.2
  // and a speed of 0.5 the squash is 0.1: the picture goes to 1.1 of its width and 0.9 of its
  // height. The two repeats are the way there and the way back.
  const float squash = maxDegree * Clamp01(std::min(fall.Speed(), maxDegreeSpeed));
  TweenOptions thereAndBack;
  thereAndBack.Set("loopType", ScheduledTweenEaseType::pingPong)
      .Set("repeat", Argument(2))
      .Set("onComplete", Argument("ResetBounceSize"))
      .SetTarget("onCompleteTarget", &Object());
  TweenScheduler::Scale(pivot, originalLocalSize * Vec3(1 + squash, 1 - squash, 1), kSquashTime,
                        thereAndBack);
  TweenScheduler::MoveLocal(pivot, pivot.LocalPosition() - kUp * squash, kSquashTime, thereAndBack);
}
