/*
 * Plays one request frame by frame as a routine. `Run` stores the request and starts `Play`, which
 * waits for `Steps` and then calls back. `Steps` reads the start once through `Value` and writes
 * through `Apply`, so both must address the same property.
 */
#include "framework/base/tween/kivo_tween_motion.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"

namespace Kivo::Base {

void KivoTweenMotion::Run(const KivoTweenMotionParams& request, std::function<void()> onMotionFinished) {
  param = request;
  if (Object().IsActive()) StartRoutine(Play(std::move(onMotionFinished)));
}

float KivoTweenMotion::Advanced(float progress) const {
  // Without a positive duration the first step is also the last. With 0.5 seconds, a frame of 0.1
  // adds 0.2.
  return param.duration > 0 ? Clamp01(progress + Time::Delta() / param.duration) : 1;
}

RectTransform* KivoTweenMotion::TargetRect() const {
  return param.transformType == KivoTweenMotionTransformType::RECT ? Get<RectTransform>() : nullptr;
}

Routine KivoTweenMotion::Steps() {
  const Vec3 start = Value();
  float progress = 0;
  while (progress < 1) {
    progress = Advanced(progress);
    // `glm::mix` does not clamp, so a curve that exceeds 1 carries the value past the target.
    Apply(glm::mix(start, param.targetVector, Eased(progress)));
    co_await NextFrame();
  }
}

Routine KivoTweenMotion::Play(std::function<void()> onMotionFinished) {
  co_await Steps();
  // Called unchecked, so `Run` needs a callable here, unlike the optional callback within the
  // request.
  onMotionFinished();
}

Vec3 KivoTweenMoveMotion::Value() const {
  if (param.motionSpace == KivoTweenMotionSpace::GLOBAL) return Object().Position();
  const RectTransform* rect = TargetRect();
  return rect ? Vec3(rect->anchoredPosition, 0) : Object().LocalPosition();
}

void KivoTweenMoveMotion::Apply(Vec3 value) {
  if (param.motionSpace == KivoTweenMotionSpace::GLOBAL) {
    Object().SetPosition(value);
  } else if (RectTransform* rect = TargetRect()) {
    rect->anchoredPosition = value;
  } else {
    Object().SetLocalPosition(value);
  }
}

Vec3 KivoTweenScaleMotion::Value() const {
  const RectTransform* rect = TargetRect();
  return rect ? Vec3(rect->size, 0) : Object().LocalScale();
}

void KivoTweenScaleMotion::Apply(Vec3 value) {
  if (RectTransform* rect = TargetRect()) {
    rect->size = value;
  } else {
    Object().SetLocalScale(value);
  }
}

Routine KivoTweenShakeMotion::Steps() {
  const Vec3 origin = Value();
  const Vec3 direction = param.axis == KivoTweenAxis::Horizontal ? kRight : kUp;
  float progress = 0;
  while (progress < 1) {
    const float growth = Eased(progress);
    progress = Advanced(progress);
    // Full strength up to a progress of 0.75, then a fall to nothing: 0.9 gives 1 - 0.6 = 0.4.
    const float damper = 1 - Clamp01(4 * progress - 3);
    Apply(origin + direction * (Random::Range(-1, 1) * param.magnitude * damper * growth));
    co_await NextFrame();
  }
  Apply(origin);
}

}  // namespace Kivo::Base
