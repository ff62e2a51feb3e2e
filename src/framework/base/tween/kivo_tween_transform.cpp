#include "framework/base/tween/kivo_tween_transform.h"

#include "engine/ui/rect_transform.h"
#include "framework/base/tween/kivo_tween_obj_manager.h"

namespace Kivo::Base::KivoTweenTransform {
namespace {

using Motion = KivoTweenMotionType;
using Space = KivoTweenMotionSpace;
using Driven = KivoTweenMotionTransformType;

void Prepare(SceneObject& object, KivoTweenMotionParams request, Timing timing) {
  request.duration = timing.duration;
  request.easeType = timing.ease;
  request.onMotionFinished = std::move(timing.onMotionFinished);
  auto* manager = object.Get<KivoTweenObjManager>();
  (manager ? *manager : object.Add<KivoTweenObjManager>()).RunMotion(std::move(request));
}

void PrepareShake(SceneObject& object, Driven driven, KivoTweenAxis axis, float duration, float magnitude,
                  Callback onMotionFinished) {
  Prepare(object,
          {.motionType = Motion::SHAKE,
           .motionSpace = Space::LOCAL,
           .transformType = driven,
           .axis = axis,
           .magnitude = magnitude},
          {duration, KivoTweenEaseType::LinearNone, std::move(onMotionFinished)});
}

}  // namespace

void KivoMove(SceneObject& object, Vec3 worldPosition, Timing timing) {
  Prepare(object, {Motion::MOVE, Space::GLOBAL, Driven::GENERAL, worldPosition}, std::move(timing));
}

void KivoMoveLocal(SceneObject& object, Vec3 localPosition, Timing timing) {
  Prepare(object, {Motion::MOVE, Space::LOCAL, Driven::GENERAL, localPosition}, std::move(timing));
}

void KivoScale(SceneObject& object, Vec3 localScale, Timing timing) {
  Prepare(object, {Motion::SCALE, Space::NONE, Driven::GENERAL, localScale}, std::move(timing));
}

void KivoRotate(SceneObject& object, Vec3 localEulerAngles, Timing timing) {
  Prepare(object, {Motion::ROTATE, Space::NONE, Driven::GENERAL, localEulerAngles}, std::move(timing));
}

void KivoShake(SceneObject& object, KivoTweenAxis axis, float duration, float magnitude,
               Callback onMotionFinished) {
  PrepareShake(object, Driven::GENERAL, axis, duration, magnitude, std::move(onMotionFinished));
}

void KivoShake(SceneObject& object, KivoTweenAxis axis, float magnitude, Callback onMotionFinished) {
  KivoShake(object, axis, kDefaultDuration, magnitude, std::move(onMotionFinished));
}

void KivoMove(RectTransform& rect, Vec3 worldPosition, Timing timing) {
  KivoMove(rect.Object(), worldPosition, std::move(timing));
}

void KivoMoveLocal(RectTransform& rect, Vec2 anchoredPosition, Timing timing) {
  Prepare(rect.Object(), {Motion::MOVE, Space::LOCAL, Driven::RECT, Vec3(anchoredPosition, 0)},
          std::move(timing));
}

void KivoScale(RectTransform& rect, Vec2 size, Timing timing) {
  Prepare(rect.Object(), {Motion::SCALE, Space::NONE, Driven::RECT, Vec3(size, 0)}, std::move(timing));
}

void KivoRotate(RectTransform& rect, Vec3 localEulerAngles, Timing timing) {
  KivoRotate(rect.Object(), localEulerAngles, std::move(timing));
}

void KivoShake(RectTransform& rect, KivoTweenAxis axis, float duration, float magnitude,
               Callback onMotionFinished) {
  PrepareShake(rect.Object(), Driven::RECT, axis, duration, magnitude, std::move(onMotionFinished));
}

void KivoShake(RectTransform& rect, KivoTweenAxis axis, float magnitude, Callback onMotionFinished) {
  KivoShake(rect, axis, kDefaultDuration, magnitude, std::move(onMotionFinished));
}

void StopCurrent(SceneObject& object) {
  if (auto* manager = object.Get<KivoTweenObjManager>()) manager->StopCurrent(false);
}

void StopAll(SceneObject& object) {
  if (auto* manager = object.Get<KivoTweenObjManager>()) manager->StopAll(false);
}

}  // namespace Kivo::Base::KivoTweenTransform
