#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

/// Watches for touches that may become a swipe: those that begin on no `CameraDragBlock`.
class CameraDragChecker : public Component {
 public:
  Event<> OnTouch;

 private:
  void Start() override { StartRoutine(Watch()); }

  /// A routine, so that it looks after the touched object has answered.
  Routine Watch();
  static bool CheckOnTouch();
  static bool HitIcecreamBall();
};
