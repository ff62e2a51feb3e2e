/*
 * Keeps a motion component on the object for the request at the head of the queue. `RunMotion`
 * appends a request and `RunStack` starts the head when nothing runs. A motion that finishes
 * enters `StopCurrent`, which removes it, drops its request and starts the next.
 */
#include "framework/base/tween/kivo_tween_obj_manager.h"

namespace Kivo::Base {

void KivoTweenObjManager::RunMotion(KivoTweenMotionParams motionParams) {
  if (motionParams.motionType == KivoTweenMotionType::NONE) return;
  tweenMotionStack.push_back(std::move(motionParams));
  RunStack();
}

// A callback may queue or stop in its turn, so each of these calls it only once the queue is in order.

void KivoTweenObjManager::Stop(bool fireOnFinishedEvent) {
  if (tweenMotionStack.empty()) return;
  // A copy, since the request stays queued and a later `RunStack` plays it again with its
  // callback.
  const auto callback = tweenMotionStack.front().onMotionFinished;
  RemoveMotion();
  if (fireOnFinishedEvent && callback) callback();
}

void KivoTweenObjManager::StopCurrent(bool fireOnFinishedEvent) {
  if (tweenMotionStack.empty()) return;
  const auto callback = std::move(tweenMotionStack.front().onMotionFinished);
  RemoveMotion();
  tweenMotionStack.pop_front();
  if (fireOnFinishedEvent && callback) callback();
  // If the callback has queued a request, a motion is running by now and this returns at once.
  RunStack();
}

void KivoTweenObjManager::StopAll(bool fireOnFinishedEvent) {
  if (tweenMotionStack.empty()) return;
  // The head survives so that `StopCurrent` can end it and fire its callback; the callbacks of the
  // dropped requests never come.
  tweenMotionStack.resize(1);
  StopCurrent(fireOnFinishedEvent);
}

void KivoTweenObjManager::RunStack() {
  if (tweenMotionStack.empty() || IsRunning()) return;
  motion = &AddMotion(tweenMotionStack.front().motionType);
  motion->Run(tweenMotionStack.front(), [manager = Ref<KivoTweenObjManager>(this)] {
    if (manager) manager->StopCurrent(true);
  });
}

KivoTweenMotion& KivoTweenObjManager::AddMotion(KivoTweenMotionType type) {
  switch (type) {
    case KivoTweenMotionType::SCALE:
      return Object().Add<KivoTweenScaleMotion>();
    case KivoTweenMotionType::ROTATE:
      return Object().Add<KivoTweenRotateMotion>();
    case KivoTweenMotionType::SHAKE:
      return Object().Add<KivoTweenShakeMotion>();
    default:
      return Object().Add<KivoTweenMoveMotion>();
  }
}

void KivoTweenObjManager::RemoveMotion() {
  if (!motion) return;
  motion->Stop();
  motion->Destroy();
  motion = nullptr;
}

}  // namespace Kivo::Base
