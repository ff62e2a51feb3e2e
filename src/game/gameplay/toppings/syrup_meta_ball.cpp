/*
 * Keeps a new drop's collider off for 0.3 s, then switches its body between clinging and dripping
 * as it enters and leaves the balls' colliders. The touched list records the balls it is within,
 * and icecreamBall the one that DisablePhysics will fix it to.
 */
#include "game/gameplay/toppings/syrup_meta_ball.h"

#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"

namespace {

constexpr float kColliderDelay = 0.3F;
constexpr float kClingingDrag = 10;
constexpr float kDrippingGravityScale = 0.2F;

}  // namespace

void SyrupMetaBall::Describe(Type<SyrupMetaBall>& type) {
  type.State("icecreamBall", &SyrupMetaBall::icecreamBall)
      .Method("EnableCollider", &SyrupMetaBall::EnableCollider);
}

void SyrupMetaBall::DisablePhysics() {
  if (!icecreamBall) return Object().Destroy();
  Object().SetParent(icecreamBall);
  Get<Collider2D>()->SetEnabled(false);
  Get<Rigidbody2D>()->bodyType = BodyType::Kinematic;
}

void SyrupMetaBall::Start() {
  Get<Collider2D>()->SetEnabled(false);
  Invoke("EnableCollider", kColliderDelay);
}

void SyrupMetaBall::OnTriggerEnter2D(Collider2D& other) {
  touched.emplace_back(&other);
  Cling(&other.Object());
}

void SyrupMetaBall::OnTriggerExit2D(Collider2D* other) {
  std::erase_if(touched, [other](const Collider2D* collider) { return !collider || collider == other; });
  // A drop that entered A and then B clings to B; leaving B returns it to A, and leaving A as well
  // makes it drip.
  Cling(touched.empty() ? nullptr : &touched.back()->Object());
}

void SyrupMetaBall::EnableCollider() { Get<Collider2D>()->SetEnabled(true); }

void SyrupMetaBall::Cling(SceneObject* ball) {
  icecreamBall = ball;
  Rigidbody2D& body = *Get<Rigidbody2D>();
  // Until the first contact the template's own gravity and drag hold, since nothing has called
  // Cling.
  body.gravityScale = ball ? 0 : kDrippingGravityScale;
  body.drag = ball ? kClingingDrag : 0;
}
