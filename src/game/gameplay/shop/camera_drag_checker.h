#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

/// Watches for touches that may become a swipe: those that begin on no `CameraDragBlock`.
///
/// To see why a swipe did not begin, hold T and touch: the colliders under the finger are logged, and in an
/// editor the game stands still until the key is let go.
class CameraDragChecker : public Component {
 public:
  Event<> OnTouch;

 private:
  void Start() override { StartRoutine(Watch()); }

  /// A routine, so that it looks after the touched object has answered.
  Routine Watch();
  bool CheckOnTouch();
  Routine HaltWhileKeyIsHeld();
  static bool HitIcecreamBall();
};
