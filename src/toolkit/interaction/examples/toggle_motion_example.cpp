/*
 * Each touch that the object's `InputDetector` reports flips hover and rotation separately, so if
 * one is on while the other is off, they stay opposite.
 */
#include "toolkit/interaction/examples/toggle_motion_example.h"

#include "toolkit/interaction/props/constant_hover.h"
#include "toolkit/interaction/props/constant_rotate.h"
#include "toolkit/interaction/touch/input_detector.h"

void ToggleMotionExample::Start() {
  Get<InputDetector>()->OnTouch.Subscribe(this, &ToggleMotionExample::HandleTouch);
}

void ToggleMotionExample::HandleTouch() {
  if (auto* hover = Get<ConstantHover>()) hover->Toggle(!hover->IsOn());
  if (auto* rotate = Get<ConstantRotate>()) rotate->Toggle(!rotate->IsOn());
}
