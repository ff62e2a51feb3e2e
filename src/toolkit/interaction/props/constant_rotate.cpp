/*
 * Rotates by an angle in proportion to the frame's time.
 */
#include "toolkit/interaction/props/constant_rotate.h"

#include "engine/core/time.h"

void ConstantRotate::Describe(Type<ConstantRotate>& type) {
  type.Field("axis", &ConstantRotate::axis).Field("speed", &ConstantRotate::speed);
  type.State("on", &ConstantRotate::on).Method("Toggle", &ConstantRotate::Toggle);
}

void ConstantRotate::Update() {
  // Leaving before the next line keeps the last angle for `GetLastIncrease`.
  if (!on) return;
  // At a speed of 90, a frame of 0.02 s turns 1.8 degrees.
  increase = speed * Time::Delta();
  Object().RotateLocally(axis == RotatingAxis::X   ? kRight
                         : axis == RotatingAxis::Y ? kUp
                                                   : kForward,
                         increase);
}
