/*
 * Keeps the running tweens of all groups in one list, in the order they were started. `Step` only
 * flags a tween as ended while it loops and erases it afterwards, so a callback can start or
 * cancel tweens without shifting the ones still to be visited.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <deque>

#include "engine/core/time.h"

namespace {

struct RunningTween {
  const TweenGroup* group;
  Ref<const Tracked> owner;
  Tween tween;
  Tween::Motion motion;
  bool ended = false;

  bool Live() const { return !ended && owner; }
  bool Of(const TweenGroup* inGroup, const Tracked* ofOwner) const {
    return Live() && group == inGroup && owner == ofOwner;
  }

  // Runs once, on the first step past the delay, as `apply` is empty until then. With a speed of
  // 150, a motion of 300 units gets a duration of 2 seconds.
  void Begin() {
    motion = tween.begin();
    if (tween.speed > 0) tween.clock.duration = motion.distance / tween.speed;
  }

  void Advance(float seconds) {
    tween.clock.elapsed += seconds;
    if (!tween.clock.HasBegun()) return;
    if (!motion.apply) Begin();

    const float progress = tween.ease ? tween.ease(tween.clock.Progress()) : tween.clock.Progress();
    motion.apply(progress);
    if (Live() && tween.onUpdate) tween.onUpdate(progress);
    // Asked again because `apply` or `onUpdate` may have cancelled the tween or destroyed its
    // owner.
    if (!Live() || !tween.clock.IsOver()) return;

    // Set first, so that `IsTweening` no longer counts this tween when `onComplete` asks.
    ended = true;
    if (tween.onComplete) tween.onComplete();
  }
};

// A deque, so that a tween stays in place while its callback starts another.
std::deque<RunningTween> running;

}  // namespace

void TweenGroup::Start(const Tracked* owner, Tween tween) const {
  running.push_back({this, owner, std::move(tween)});
}

void TweenGroup::Cancel(const Tracked* owner) const {
  for (RunningTween& tween : running) {
    if (tween.Of(this, owner)) tween.ended = true;
  }
}

bool TweenGroup::IsTweening(const Tracked* owner) const {
  return std::ranges::any_of(running, [&](const RunningTween& tween) { return tween.Of(this, owner); });
}

void Tweens::Step() {
  // The count is taken beforehand, which leaves tweens started by callbacks for the next step.
  for (std::size_t i = 0, count = running.size(); i < count; ++i) {
    if (running[i].Live()) running[i].Advance(Time::Delta());
  }
  std::erase_if(running, [](const RunningTween& tween) { return !tween.Live(); });
}

void Tweens::Clear() { running.clear(); }
