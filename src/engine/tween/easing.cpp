/*
 * Turns the elapsed part of a tween's time into the part of the way covered. `Eased` settles both
 * ends itself and leaves the rest to `Formula`, which picks the curve. Most families are written
 * once, as an "in" curve, which `Out` and `InOut` mirror.
 */
#include "engine/tween/easing.h"

#include <cmath>
#include <numbers>

using std::numbers::pi;

namespace Easing {

double Quad(double t) { return t * t; }
double Cubic(double t) { return t * t * t; }
double Quart(double t) { return t * t * t * t; }
double Quint(double t) { return t * t * t * t * t; }
double Sine(double t) { return 1 - std::cos(t * pi / 2); }
// The power alone would give 1/1024 at the start, not 0.
double Expo(double t) { return t == 0 ? 0 : std::exp2(10 * (t - 1)); }
double Circ(double t) { return 1 - std::sqrt(1 - t * t); }
double Back(double t) { return BackBy(t, kOvershoot); }
double Elastic(double t) { return t == 0 ? 0 : -ElasticWave(t - 1, 1, kPeriod); }

// Time runs backwards in `x`, and 2.75 is the sum of half the first arc and the other three: 1 + 1
// + 0.5 + 0.25. At t = 0.5, x is 1.375 and the result 0.234.
double Bounce(double t) {
  // Four arcs of one parabola, each half as wide and a quarter as high as the one before.
  const double x = (1 - t) * 2.75;
  if (x < 1) return 1 - Quad(x);
  if (x < 2) return 1. / 4 - Quad(x - 1.5);
  if (x < 2.5) return 1. / 16 - Quad(x - 2.25);
  return 1. / 64 - Quad(x - 2.625);
}

// Dips below 0 before it rises to 1: with `kOvershoot`, t = 0.5 gives about -0.088.
double BackBy(double t, double overshoot) { return t * t * ((overshoot + 1) * t - overshoot); }

// The arcsine shifts the phase so that the wave is -1 at t = 0 for any valid amplitude; an
// amplitude between 0 and 1 would give NaN.
double ElasticWave(double t, double amplitude, double period) {
  return amplitude * std::exp2(-10 * std::abs(t)) * std::sin(t * 2 * pi / period - std::asin(1 / amplitude));
}

}  // namespace Easing

namespace {

using namespace Easing;

double HalfBack(double t) { return BackBy(t, kOvershoot * kInOutOvershootFactor); }
double HalfElastic(double t) { return -ElasticWave(t - 1, 1, kPeriod * kInOutPeriodFactor); }
// The cubic factor fades the wobble out; the curve passes its target early, with about 1.17 near t
// = 0.45.
double Spring(double t) { return 1 - Cubic(1 - t) * std::cos(5 * pi * t * t); }
// Peaks near 0.6 after a quarter of a period, then swings around 0.
double Punch(double t) { return std::exp2(-10 * t) * std::sin(t * 2 * pi / kPeriod); }

// A number outside the enum matches no case and moves linearly.
double Formula(Ease ease, double t) {
  // clang-format off
  switch (ease) {
    using enum Ease;
    case linear:           return t;
    case spring:           return Spring(t);
    case punch:            return Punch(t);
    case easeInQuad:       return Quad(t);
    case easeOutQuad:      return Out(Quad, t);
    case easeInOutQuad:    return InOut(Quad, t);
    case easeInCubic:      return Cubic(t);
    case easeOutCubic:     return Out(Cubic, t);
    case easeInOutCubic:   return InOut(Cubic, t);
    case easeInQuart:      return Quart(t);
    case easeOutQuart:     return Out(Quart, t);
    case easeInOutQuart:   return InOut(Quart, t);
    case easeInQuint:      return Quint(t);
    case easeOutQuint:     return Out(Quint, t);
    case easeInOutQuint:   return InOut(Quint, t);
    case easeInSine:       return Sine(t);
    case easeOutSine:      return Out(Sine, t);
    case easeInOutSine:    return InOut(Sine, t);
    case easeInExpo:       return Expo(t);
    case easeOutExpo:      return Out(Expo, t);
    case easeInOutExpo:    return InOut(Expo, t);
    case easeInCirc:       return Circ(t);
    case easeOutCirc:      return Out(Circ, t);
    case easeInOutCirc:    return InOut(Circ, t);
    case easeInBounce:     return Bounce(t);
    case easeOutBounce:    return Out(Bounce, t);
    case easeInOutBounce:  return InOut(Bounce, t);
    case easeInBack:       return Back(t);
    case easeOutBack:      return Out(Back, t);
    case easeInOutBack:    return InOut(HalfBack, t);
    case easeInElastic:    return Elastic(t);
    case easeOutElastic:   return Out(Elastic, t);
    case easeInOutElastic: return InOut(HalfElastic, t);
  }
  // clang-format on
  return t;
}

}  // namespace

float Eased(Ease ease, float t) {
  if (t <= 0) return 0;
  // Returned outright, since a formula may only come near its end value.
  if (t >= 1) return ease == Ease::punch ? 0 : 1;
  return static_cast<float>(Formula(ease, t));
}
