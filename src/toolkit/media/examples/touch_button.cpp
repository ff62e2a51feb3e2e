/*
 * Subscribes the virtual `HandleTouch` to the detector on the same object; a derived class with
 * its own `Start` must call this one.
 */
#include "toolkit/media/examples/touch_button.h"

#include "toolkit/interaction/touch/input_detector.h"

void TouchButton::Start() { Get<InputDetector>()->OnTouch.Subscribe(this, &TouchButton::HandleTouch); }

void TouchButton::CheckDetector() const {
  if (!Get<InputDetector>()) throw ContentError("it needs an InputDetector on its object");
}
