#pragma once

#include "engine/core/event.h"
#include "engine/physics/collider.h"

/// A page: its object stands where the rig rests to show it, and has a trigger for the rig to meet.
class SwapPageTrigger : public Component {
 public:
  void DisableTrigger() { Get<Collider>()->SetEnabled(false); }
};

/// Snaps the page rig, its object, to a page: the first new one that the rig's collider meets during a drag.
class SwapPageChecker : public Component, public ContactListener {
 public:
  static void Describe(Type<SwapPageChecker>& type);

  /// Null is where the rig started.
  void SwapTo(const SwapPageTrigger* trigger);
  /// A drag begins, and stops a snap where it is.
  void OnCheckStart();
  /// The drag ends.
  void OnCheckFinish();

  Event<> OnPageSwapStart;
  /// A snap has ended, or a drag has begun.
  Event<> OnPageSwapFinish;

 private:
  void Start() override { startPosition = Object().Position(); }
  void OnTriggerEnter(Collider& other) override;

  void ClearTrigger();

  Ref<SwapPageTrigger> currentTrigger;
  Ref<SwapPageTrigger> triggerToSwapTo;
  bool triggered = false;  // this drag has chosen its page
  Vec3 startPosition{0};
};
