/*
 * Chooses the page for a drag and snaps the rig to it. `OnCheckStart` clears the last choice,
 * `OnTriggerEnter` takes the first new page met, and `OnCheckFinish` starts the tween, which calls
 * `ClearTrigger` by name at its end.
 */
#include "game/gameplay/kitchen/pages/swap_page_checker.h"

#include "toolkit/interaction/tween/scheduled_tween_params.h"

namespace {

constexpr float kSnapTime = 0.15F;

}  // namespace

void SwapPageChecker::Describe(Type<SwapPageChecker>& type) {
  type.State("currentTrigger", &SwapPageChecker::currentTrigger)
      .State("triggerToSwapTo", &SwapPageChecker::triggerToSwapTo)
      .Method("ClearTrigger", &SwapPageChecker::ClearTrigger);
}

void SwapPageChecker::SwapTo(const SwapPageTrigger* trigger) {
  TweenScheduler::Move(Object(), trigger ? trigger->Object().Position() : startPosition, kSnapTime,
                       ScheduledTweenParams{.onComplete = "ClearTrigger"}.ToHash());
}

void SwapPageChecker::OnCheckStart() {
  TweenScheduler::Cancel(Object());
  ClearTrigger();
}

void SwapPageChecker::OnCheckFinish() {
  OnPageSwapStart.Raise();
  // If the drag met no new page, the choice is still the previous one, so the rig goes back there.
  SwapTo(triggerToSwapTo);
}

void SwapPageChecker::OnTriggerEnter(Collider& other) {
  SwapPageTrigger* page = other.Get<SwapPageTrigger>();
  if (triggered || !page || page == currentTrigger) return;
  triggerToSwapTo = page;
  triggered = true;
}

void SwapPageChecker::ClearTrigger() {
  triggered = false;
  OnPageSwapFinish.Raise();
  // Also reached when a drag cuts a snap short: the page it was heading for then counts as
  // current.
  currentTrigger = triggerToSwapTo;
}
