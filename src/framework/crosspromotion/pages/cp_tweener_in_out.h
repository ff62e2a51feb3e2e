#pragma once

#include <boost/describe/enum.hpp>
#include <deque>
#include <functional>

#include "engine/scene/component.h"

namespace Kivo::CrossPromotion {

BOOST_DEFINE_ENUM_CLASS(AnimationType, NONE, IN, OUT)

/// Grows and shrinks a page's button, which is its own object. The module counts as on screen meanwhile.
class CPTweenerInOut : public Component {
 public:
  using Callback = std::function<void()>;

  static void Describe(Type<CPTweenerInOut>& type);

  /// An animated request waits for the running one, unless it is of the same type: then it is dropped.
  /// An immediate one cancels all others, without their callbacks.
  void Animate(AnimationType type, Callback onAnimationFinish = {}, bool immediately = false);
  /// The last animated change that finished.
  AnimationType State() const { return currentState; }

 private:
  struct PendingAnimation {
    AnimationType animationType;
    Callback onAnimationFinish;
  };

  void OnDestroy() override;

  void Launch(PendingAnimation animation);
  void Finish(const Callback& onAnimationFinish);
  void JumpTo(AnimationType type);
  void SetAnimationOnGoing(AnimationType type);

  AnimationType animationOnGoing = AnimationType::NONE;
  AnimationType currentState = AnimationType::NONE;
  std::deque<PendingAnimation> animationQueue;
};

}  // namespace Kivo::CrossPromotion
