/*
 * Drives a bottle through its drag: picking it up turns it over and starts the emitter, and
 * letting go stops the emitter and sends it home. When the camera reaches the bottle's sight, a
 * shake plays after a delay.
 */
#include "game/gameplay/toppings/bottle.h"

#include "engine/animation/animation.h"
#include "engine/tween/tween_scheduler.h"
#include "game/gameplay/shop/camera_drag.h"
#include "game/gameplay/toppings/icecream_emitter.h"
#include "toolkit/interaction/touch/drag.h"

namespace {

// Seconds.
constexpr float kTurnTime = 0.3F;
constexpr float kReturnTime = 0.5F;

}  // namespace

void Bottle::Describe(Type<Bottle>& type) {
  type.Field("shakeDelay", &Bottle::shakeDelay)
      .Field("emitter", &Bottle::emitter)
      .Method("PlayShakeAnimation", &Bottle::PlayShakeAnimation);
}

void Bottle::Start() {
  Get<Drag>()->OnDragStart.Subscribe(this, &Bottle::OnDragStart);
  Get<Drag>()->OnDragEnd.Subscribe(this, &Bottle::OnDragEnd);
  // Home is wherever the bottle stands at Start, so it must be in place by then.
  originalPosition = Object().Position();
  CameraDrag::Instance()->OnCameraReachSight.Subscribe(this, &Bottle::HandleOnCameraReachSight);
}

void Bottle::HandleOnCameraReachSight(int id) {
  if (id == sightId) Invoke("PlayShakeAnimation", shakeDelay);
}

void Bottle::PlayShakeAnimation() { GetInChildren<Animation>()->Play(); }

void Bottle::OnDragStart() {
  // A bottle caught on its way home would otherwise still be pulled back by the running move while
  // the finger drags it.
  TweenScheduler::Cancel(Object());
  emitter->StartEmit();
  TweenScheduler::RotateZ(Object(), 180, kTurnTime);
}

void Bottle::OnDragEnd() {
  TweenScheduler::Cancel(Object());
  emitter->StopEmit();
  TweenScheduler::RotateZ(Object(), 0, kTurnTime);
  // Both tweens start together, so the bottle is upright after 0.3 seconds and flies on for
  // another 0.2.
  TweenScheduler::Move(Object(), originalPosition, kReturnTime);
}
