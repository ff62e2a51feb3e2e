#pragma once

#include <functional>

#include "framework/base/tween/kivo_tween_motion.h"

class RectTransform;

/// The framework's tweens. The requests for one object queue up and run one after the other; they end with
/// the object, without their callbacks.
namespace Kivo::Base::KivoTweenTransform {

using Callback = std::function<void()>;

inline constexpr float kDefaultDuration = 1;  // seconds

/// What most requests end with. Write only what differs from a linear second: `{callback}`,
/// `{ease, callback}` or `{duration, ease, callback}`; the callback may be left out.
struct Timing {
  Timing(Callback onMotionFinished = {})
      : Timing(KivoTweenEaseType::LinearNone, std::move(onMotionFinished)) {}
  Timing(KivoTweenEaseType ease, Callback onMotionFinished = {})
      : Timing(kDefaultDuration, ease, std::move(onMotionFinished)) {}
  Timing(float duration, KivoTweenEaseType ease, Callback onMotionFinished = {})
      : duration(duration), ease(ease), onMotionFinished(std::move(onMotionFinished)) {}

  float duration;
  KivoTweenEaseType ease;
  Callback onMotionFinished;
};

void KivoMove(SceneObject& object, Vec3 worldPosition, Timing timing = {});
void KivoMoveLocal(SceneObject& object, Vec3 localPosition, Timing timing = {});
void KivoScale(SceneObject& object, Vec3 localScale, Timing timing = {});
void KivoRotate(SceneObject& object, Vec3 localEulerAngles, Timing timing = {});
void KivoShake(SceneObject& object, KivoTweenAxis axis, float duration, float magnitude,
               Callback onMotionFinished = {});
void KivoShake(SceneObject& object, KivoTweenAxis axis, float magnitude, Callback onMotionFinished = {});

// On a rectangle, a local move and a shake drive the anchored position, and a scale drives the size.

void KivoMove(RectTransform& rect, Vec3 worldPosition, Timing timing = {});
void KivoMoveLocal(RectTransform& rect, Vec2 anchoredPosition, Timing timing = {});
void KivoScale(RectTransform& rect, Vec2 size, Timing timing = {});
void KivoRotate(RectTransform& rect, Vec3 localEulerAngles, Timing timing = {});
/// A shake grows linearly, whatever the ease.
void KivoShake(RectTransform& rect, KivoTweenAxis axis, float duration, KivoTweenEaseType ease,
               float magnitude, Callback onMotionFinished = {});
void KivoShake(RectTransform& rect, KivoTweenAxis axis, float magnitude, Callback onMotionFinished = {});

// What those end in: each queues one kind of request, and adds the object's manager if need be.

void PrepareGlobalMoveMotion(SceneObject& object, Vec3 target, Timing timing);
void PrepareLocalMoveMotion(SceneObject& object, Vec3 target, Timing timing);
void PrepareScaleMotion(SceneObject& object, Vec3 target, Timing timing);
void PrepareRotateMotion(SceneObject& object, Vec3 target, Timing timing);
void PrepareShakeMotion(SceneObject& object, KivoTweenAxis axis, float duration, float magnitude,
                        Callback onMotionFinished);
void PrepareGlobalRectMoveMotion(RectTransform& rect, Vec2 target, Timing timing);
void PrepareLocalRectMoveMotion(RectTransform& rect, Vec2 target, Timing timing);
void PrepareRectScaleMotion(RectTransform& rect, Vec2 target, Timing timing);
void PrepareRectRotateMotion(RectTransform& rect, Vec3 target, Timing timing);
void PrepareRectShakeMotion(RectTransform& rect, KivoTweenAxis axis, float duration, float magnitude,
                            KivoTweenEaseType ease, Callback onMotionFinished);

/// The object stays where it is and no callback comes. `StopCurrent` starts the next request at once.
void StopCurrent(SceneObject& object);
void StopAll(SceneObject& object);

}  // namespace Kivo::Base::KivoTweenTransform
