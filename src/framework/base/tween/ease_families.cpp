/*
 * Works out back and elastic curves whose overshoot, amplitude or period the caller sets, each as
 * `b` plus `c` times a factor. The back curves bend one formula through the engine's `Out` and
 * `InOut`; the elastic ones share `Swing`.
 */
#include "framework/base/tween/ease_families.h"

#include <algorithm>
#include <cmath>

namespace Kivo::Base {

namespace {

auto BackCurve(double overshoot) {
  return [overshoot](double t) { return Easing::BackBy(t, overshoot); };
}

/// The swing about the start while `t` rises from -1 to 0, and about the target from there to 1.
double Swing(double t, double change, double amplitude, double period) {
  if (t == -1) return 0;
  if (t == 1) return 1;
  // The ratio is at least 1: an amplitude of 15 over a change of -10 gives 1.5, one of 5 gives 1.
  // No change at all takes 1 outright, which avoids a division by zero.
  const double wave =
      Easing::ElasticWave(t, change == 0 ? 1 : std::max(amplitude / std::abs(change), 1.), period);
  return t < 0 ? -wave : 1 + wave;
}

}  // namespace

double CsBack::EaseIn(double t, double b, double c, double d, double s) {
  return b + c * Easing::BackBy(t / d, s);
}

double CsBack::EaseOut(double t, double b, double c, double d, double s) {
  return b + c * Easing::Out(BackCurve(s), t / d);
}

double CsBack::EaseInOut(double t, double b, double c, double d, double s) {
  return b + c * Easing::InOut(BackCurve(s * Easing::kInOutOvershootFactor), t / d);
}

double CsElastic::EaseIn(double t, double b, double c, double d, double a, double p) {
  // The end is answered here because `Swing(0)` belongs to the half about the target.
  return b + c * (t == d ? 1 : Swing(t / d - 1, c, a, p == 0 ? Easing::kPeriod : p / d));
}

double CsElastic::EaseOut(double t, double b, double c, double d, double a, double p) {
  return b + c * (t == 0 ? 0 : Swing(t / d, c, a, p == 0 ? Easing::kPeriod : p / d));
}

double CsElastic::EaseInOut(double t, double b, double c, double d, double a, double p) {
  const double half = 2 * t / d - 1;
  const double swing = Swing(half, c, a, p == 0 ? Easing::kPeriod * Easing::kInOutPeriodFactor : p / d);
  return b + c * (half < 0 ? swing : 1 + swing) / 2;
}

}  // namespace Kivo::Base
