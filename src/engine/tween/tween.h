#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/tween/tween_clock.h"

/// A change spread over game time.
struct Tween {
  struct Motion {
    /// Takes the eased progress: 0 at the start, 1 at the target, and beyond them in an overshoot.
    std::function<void(float)> apply;
    /// The length of the way, in the units of `speed`.
    float distance = 0;
  };

  TweenClock clock;
  /// Per second. When above 0, the clock's duration follows from the motion's distance.
  float speed = 0;
  /// Linear when empty.
  std::function<float(float)> ease;
  /// Called when the delay is over, so that the motion starts from where things are by then.
  std::function<Motion()> begin;
  /// Called after each step, with the eased progress. May be empty.
  std::function<void(float)> onUpdate;
  /// Called after the last step, when the tween no longer counts as running. May be empty.
  std::function<void()> onComplete;
};

/// Tweens that are cancelled and asked about together, apart from those of other groups. A tween ends
/// with its owner, without completing. Its callbacks may start, cancel or destroy anything.
class TweenGroup {
 public:
  TweenGroup() = default;
  TweenGroup(const TweenGroup&) = delete;
  TweenGroup& operator=(const TweenGroup&) = delete;

  void Start(const Tracked* owner, Tween tween) const;
  /// The tweens stop where they are and do not complete.
  void Cancel(const Tracked* owner) const;
  /// Waiting out a delay counts.
  bool IsTweening(const Tracked* owner) const;
};

namespace Tweens {

/// Advances the tweens of all groups, oldest first. Those they start wait for the next frame.
void Step();
void Clear();

}  // namespace Tweens
