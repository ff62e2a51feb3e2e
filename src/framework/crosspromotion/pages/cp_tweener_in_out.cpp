/*
 * Scales a button between nothing and full size, one animation at a time. Animate launches a
 * request, queues it or jumps straight to its end; Finish runs the callback, records the state and
 * launches the next in the queue. CPLoader is told to hold the module on screen while an animation
 * runs, and OnDestroy lifts that hold in case one is cut short.
 */
#include "framework/crosspromotion/pages/cp_tweener_in_out.h"

#include "framework/base/logging/kivo_logger.h"
#include "framework/base/tween/kivo_tween_transform.h"
#include "framework/crosspromotion/cp_loader.h"

namespace Kivo::CrossPromotion {

using namespace Base;

namespace {

constexpr float kAnimateDuration = 1;  // seconds
constexpr Vec3 kAnimateInTarget(1);
constexpr Vec3 kAnimateOutTarget(0);

}  // namespace

void CPTweenerInOut::Describe(Type<CPTweenerInOut>& type) {
  type.State("animationOnGoing", &CPTweenerInOut::animationOnGoing)
      .State("currentState", &CPTweenerInOut::currentState);
}

void CPTweenerInOut::Animate(AnimationType type, Callback onAnimationFinish, bool immediately) {
  if (immediately) {
    JumpTo(type);
    if (onAnimationFinish) onAnimationFinish();
  } else if (type == animationOnGoing) {
    KivoLogger::LogError("CPTweenerInOut", "Same animation called twice... Will not be queued!");
  } else if (animationOnGoing != AnimationType::NONE) {
    animationQueue.push_back({type, std::move(onAnimationFinish)});
  } else {
    Launch({type, std::move(onAnimationFinish)});
  }
}

void CPTweenerInOut::OnDestroy() { CPLoader::HoldOnScreen(this, false); }

void CPTweenerInOut::Launch(PendingAnimation animation) {
  const bool comesIn = animation.animationType == AnimationType::IN;
  Object().SetActive(true);
  // Starting from the opposite end makes a launch independent of the scale that was left before.
  Object().SetLocalScale(comesIn ? kAnimateOutTarget : kAnimateInTarget);
  KivoTweenTransform::KivoScale(
      Object(), comesIn ? kAnimateInTarget : kAnimateOutTarget,
      {kAnimateDuration, comesIn ? KivoTweenEaseType::StrongOut : KivoTweenEaseType::StrongIn,
       [this, callback = std::move(animation.onAnimationFinish)] { Finish(callback); }});
  SetAnimationOnGoing(animation.animationType);
}

void CPTweenerInOut::Finish(const Callback& onAnimationFinish) {
  // The callback runs while the finished animation still counts as running, so an animated request
  // of the other type is queued. After OUT, a callback that asks for IN finds OUT in
  // animationOnGoing and joins the queue; the lines below switch the object off and then launch
  // IN, which switches it on again.
  if (onAnimationFinish) onAnimationFinish();
  if (animationOnGoing == AnimationType::NONE) return;  // the callback made an immediate request
  currentState = animationOnGoing;
  if (currentState == AnimationType::OUT) Object().SetActive(false);
  if (animationQueue.empty()) return SetAnimationOnGoing(AnimationType::NONE);

  PendingAnimation next = std::move(animationQueue.front());
  animationQueue.pop_front();
  Launch(std::move(next));
}

void CPTweenerInOut::JumpTo(AnimationType type) {
  // A tween left running would go on changing the scale that is set below.
  if (animationOnGoing != AnimationType::NONE) KivoTweenTransform::StopCurrent(Object());
  animationQueue.clear();
  Object().SetLocalScale(type == AnimationType::IN ? kAnimateInTarget : kAnimateOutTarget);
  Object().SetActive(type == AnimationType::IN);
  SetAnimationOnGoing(AnimationType::NONE);
}

void CPTweenerInOut::SetAnimationOnGoing(AnimationType type) {
  animationOnGoing = type;
  CPLoader::HoldOnScreen(this, type != AnimationType::NONE);
}

}  // namespace Kivo::CrossPromotion
