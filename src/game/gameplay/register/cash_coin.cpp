#include "game/gameplay/register/cash_coin.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "toolkit/interaction/tween/scheduled_tween_params.h"

namespace {

constexpr float kFlightTime = 0.3F;

}  // namespace

void CashCoin::Describe(Type<CashCoin>& type) {
  type.Field("cashType", &CashCoin::cashType)
      .Field("sizeInDrawer", &CashCoin::sizeInDrawer)
      .Method("EnablePhysics", &CashCoin::EnablePhysics);
}

void CashCoin::FlyTo(Vec3 position, float delay) {
  TweenScheduler::Move(Object(), position, kFlightTime,
                       ScheduledTweenParams{.onComplete = "EnablePhysics", .delay = delay}.ToHash());
  TweenScheduler::Scale(Object(), Object().LocalScale() * sizeInDrawer, kFlightTime);
}

void CashCoin::SetPhysics(bool on) {
  Get<Collider>()->SetEnabled(on);
  Rigidbody& body = *Get<Rigidbody>();
  body.useGravity = on;
  body.isKinematic = !on;
}
