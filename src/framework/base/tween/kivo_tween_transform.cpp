/*
 * Turns each tween call into a `KivoTweenMotionParams` and queues it on the object. The `KivoMove`
 * group of functions picks a `Prepare...Motion` function, which settles the kind of motion, the
 * space and what is driven. Those end in `Prepare`, shakes by way of `PrepareShake`, and it adds
 * the timing and finds or creates the manager. The stops go straight to the manager.
 */
#include "framework/base/tween/kivo_tween_transform.h"

#include "engine/ui/rect_transform.h"
#include "framework/base/tween/kivo_tween_obj_manager.h"

namespace Kivo::Base::KivoTweenTransform {
namespace {

using Motion = KivoTweenMotionType;
using Space = KivoTweenMotionSpace;
using Driven = KivoTweenMotionTransformType;

// Overwrites the duration, ease and callback of `request` with those of `timing`, so callers leave
// these three at their defaults.
void Prepare(SceneObject& object, KivoTweenMotionParams request, Timing timing) {
  request.duration = timing.duration;
  request.easeType = timing.ease;
  request.onMotionFinished = std::move(timing.onMotionFinished);
  // Reusing the manager is what makes requests wait for each other; a second one would have its
  // own queue and run its motions at the same time.
  auto* manager = object.Get<KivoTweenObjManager>();
  (manager ? *manager : object.Add<KivoTweenObjManager>()).RunMotion(std::move(request));
}

// With the linear ease the swing grows as the progress does: a step that begins at 0.5 and ends by
// 0.75 strays at most 5 for a magnitude of 10. The space must not be `GLOBAL`, because a move
// motion tests that before the rectangle and would then drive the world position.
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
  PrepareGlobalMoveMotion(object, worldPosition, std::move(timing));
}

// The target is a position, not an offset: from x = 2, a target of 5 moves the object by 3.
void KivoMoveLocal(SceneObject& object, Vec3 localPosition, Timing timing) {
  PrepareLocalMoveMotion(object, localPosition, std::move(timing));
}

void KivoScale(SceneObject& object, Vec3 localScale, Timing timing) {
  PrepareScaleMotion(object, localScale, std::move(timing));
}

// Angles are blended as plain numbers. From 350 to 10 degrees the object turns back through 340; a
// target of 370 takes it forward by 20.
void KivoRotate(SceneObject& object, Vec3 localEulerAngles, Timing timing) {
  PrepareRotateMotion(object, localEulerAngles, std::move(timing));
}

void KivoShake(SceneObject& object, KivoTweenAxis axis, float duration, float magnitude,
               Callback onMotionFinished) {
  PrepareShakeMotion(object, axis, duration, magnitude, std::move(onMotionFinished));
}

// A single number is the magnitude, while with two the duration comes first: `KivoShake(object,
// axis, 5)` lasts the default second.
void KivoShake(SceneObject& object, KivoTweenAxis axis, float magnitude, Callback onMotionFinished) {
  KivoShake(object, axis, kDefaultDuration, magnitude, std::move(onMotionFinished));
}

// Handled as a move of the plain object, which keeps the z of the target.
void KivoMove(RectTransform& rect, Vec3 worldPosition, Timing timing) {
  KivoMove(rect.Object(), worldPosition, std::move(timing));
}

void KivoMoveLocal(RectTransform& rect, Vec2 anchoredPosition, Timing timing) {
  PrepareLocalRectMoveMotion(rect, anchoredPosition, std::move(timing));
}

void KivoScale(RectTransform& rect, Vec2 size, Timing timing) {
  PrepareRectScaleMotion(rect, size, std::move(timing));
}

void KivoRotate(RectTransform& rect, Vec3 localEulerAngles, Timing timing) {
  PrepareRectRotateMotion(rect, localEulerAngles, std::move(timing));
}

void KivoShake(RectTransform& rect, KivoTweenAxis axis, float duration, KivoTweenEaseType ease,
               float magnitude, Callback onMotionFinished) {
  // Here the magnitude goes before the ease, the reverse of this function's own parameters.
  PrepareRectShakeMotion(rect, axis, duration, magnitude, ease, std::move(onMotionFinished));
}

void KivoShake(RectTransform& rect, KivoTweenAxis axis, float magnitude, Callback onMotionFinished) {
  KivoShake(rect, axis, kDefaultDuration, KivoTweenEaseType::LinearNone, magnitude,
            std::move(onMotionFinished));
}

// The braces fill the fields of `KivoTweenMotionParams` by position: type, space, what is driven,
// target. A change to the order of those fields has to be repeated in each function that does the
// same below.
void PrepareGlobalMoveMotion(SceneObject& object, Vec3 target, Timing timing) {
  Prepare(object, {Motion::MOVE, Space::GLOBAL, Driven::GENERAL, target}, std::move(timing));
}

void PrepareLocalMoveMotion(SceneObject& object, Vec3 target, Timing timing) {
  Prepare(object, {Motion::MOVE, Space::LOCAL, Driven::GENERAL, target}, std::move(timing));
}

// The space is `NONE` because a scale motion never reads it; the same goes for a rotation.
void PrepareScaleMotion(SceneObject& object, Vec3 target, Timing timing) {
  Prepare(object, {Motion::SCALE, Space::NONE, Driven::GENERAL, target}, std::move(timing));
}

void PrepareRotateMotion(SceneObject& object, Vec3 target, Timing timing) {
  Prepare(object, {Motion::ROTATE, Space::NONE, Driven::GENERAL, target}, std::move(timing));
}

void PrepareShakeMotion(SceneObject& object, KivoTweenAxis axis, float duration, float magnitude,
                        Callback onMotionFinished) {
  PrepareShake(object, Driven::GENERAL, axis, duration, magnitude, std::move(onMotionFinished));
}

// `RECT` has no effect on a global move, so the target is a world position with z = 0.
void PrepareGlobalRectMoveMotion(RectTransform& rect, Vec2 target, Timing timing) {
  Prepare(rect.Object(), {Motion::MOVE, Space::GLOBAL, Driven::RECT, Vec3(target, 0)}, std::move(timing));
}

// The 0 only fills up the vector, as the anchored position takes just x and y.
void PrepareLocalRectMoveMotion(RectTransform& rect, Vec2 target, Timing timing) {
  Prepare(rect.Object(), {Motion::MOVE, Space::LOCAL, Driven::RECT, Vec3(target, 0)}, std::move(timing));
}

// The target is a width and height to reach, not a factor: (200, 50) ends at that size whatever
// the size before.
void PrepareRectScaleMotion(RectTransform& rect, Vec2 target, Timing timing) {
  Prepare(rect.Object(), {Motion::SCALE, Space::NONE, Driven::RECT, Vec3(target, 0)}, std::move(timing));
}

// A rotation turns the local Euler angles whether or not `RECT` is set.
void PrepareRectRotateMotion(RectTransform& rect, Vec3 target, Timing timing) {
  Prepare(rect.Object(), {Motion::ROTATE, Space::NONE, Driven::RECT, target}, std::move(timing));
}

void PrepareRectShakeMotion(RectTransform& rect, KivoTweenAxis axis, float duration, float magnitude,
                            KivoTweenEaseType, Callback onMotionFinished) {
  PrepareShake(rect.Object(), Driven::RECT, axis, duration, magnitude, std::move(onMotionFinished));
}

// Looks the manager up without adding one, so an object that has none is left untouched.
void StopCurrent(SceneObject& object) {
  if (auto* manager = object.Get<KivoTweenObjManager>()) manager->StopCurrent(false);
}

void StopAll(SceneObject& object) {
  if (auto* manager = object.Get<KivoTweenObjManager>()) manager->StopAll(false);
}

}  // namespace Kivo::Base::KivoTweenTransform
