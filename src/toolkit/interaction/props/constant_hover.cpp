/*
 * Sets the object's local height each frame from the time since `startTime`.
 */
#include "toolkit/interaction/props/constant_hover.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "toolkit/interaction/maths/vector3_extensions.h"

void ConstantHover::Describe(Type<ConstantHover>& type) {
  type.Field("startAtRandomDistance", &ConstantHover::startAtRandomDistance);
  type.Field("hoverDistance", &ConstantHover::hoverDistance)
      .Field("timePerHover", &ConstantHover::timePerHover);
  type.State("on", &ConstantHover::on);
  type.Method("Reset", &ConstantHover::Reset).Method("Toggle", &ConstantHover::Toggle);
}

void ConstantHover::Reset() {
  // A random start lies up to one wave ahead, so the elapsed time is negative at first; the sine
  // takes that as just another phase.
  startTime = Time::Now() + (startAtRandomDistance ? Random::Range(0, timePerHover) : 0);
  origY = Object().LocalPosition().y;
}

void ConstantHover::Toggle(bool value) {
  on = value;
  // Stopped 0.3 s into a wave and restarted at 10, it counts from 9.7.
  if (on) startTime = Time::Now() - lastTimeDelta;
}

void ConstantHover::Update() {
  if (!on || timePerHover == 0) return;
  lastTimeDelta = Time::Now() - startTime;
  const auto wave = static_cast<float>(std::sin(lastTimeDelta / timePerHover * 2 * kPi));
  // Only y is replaced, so sideways movement by others survives.
  Object().SetLocalPosition(
      Vector3Extensions::CopyChangeY(Object().LocalPosition(), origY + wave * hoverDistance));
}
