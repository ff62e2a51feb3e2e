#pragma once

#include <functional>

#include "engine/tween/easing.h"

namespace Kivo::Base {

/// The value at the time `t` of a motion from `b` by `c` that lasts `d`.
using EaseDelegate = double (*)(double t, double b, double c, double d);

/// The three curves that come from one of the engine's formulas.
template <auto Formula>
struct CsEase {
  static double EaseIn(double t, double b, double c, double d) { return b + c * Formula(t / d); }
  static double EaseOut(double t, double b, double c, double d) {
    return b + c * Easing::Out(Formula, t / d);
  }
  static double EaseInOut(double t, double b, double c, double d) {
    return b + c * Easing::InOut(Formula, t / d);
  }
};

using CsBounce = CsEase<Easing::Bounce>;
using CsCirc = CsEase<Easing::Circ>;
using CsCubic = CsEase<Easing::Cubic>;
using CsQuad = CsEase<Easing::Quad>;
using CsQuart = CsEase<Easing::Quart>;
using CsQuint = CsEase<Easing::Quint>;
using CsSine = CsEase<Easing::Sine>;
using CsStrong = CsQuint;

struct CsLinear : CsEase<std::identity{}> {
  static double EaseNone(double t, double b, double c, double d) { return EaseIn(t, b, c, d); }
};

struct CsExpo : CsEase<Easing::Expo> {
  /// Lowered so that it leaves its start without a jump, and so ends a thousandth short.
  static double EaseIn(double t, double b, double c, double d) {
    return t == 0 ? b : CsEase::EaseIn(t, b, c, d) - 0.001 * c;
  }
};

/// `s` is the overshoot.
struct CsBack : CsEase<Easing::Back> {
  using CsEase::EaseIn, CsEase::EaseOut;
  static double EaseInOut(double t, double b, double c, double d) {
    return EaseInOut(t, b, c, d, Easing::kOvershoot);
  }

  static double EaseIn(double t, double b, double c, double d, double s);
  static double EaseOut(double t, double b, double c, double d, double s);
  static double EaseInOut(double t, double b, double c, double d, double s);
};

/// `a` is the amplitude, taken as at least `c`; `p` is the period, and 0 the usual one.
struct CsElastic : CsEase<Easing::Elastic> {
  using CsEase::EaseIn, CsEase::EaseOut;
  static double EaseInOut(double t, double b, double c, double d) { return EaseInOut(t, b, c, d, 0, 0); }

  static double EaseIn(double t, double b, double c, double d, double a, double p);
  static double EaseOut(double t, double b, double c, double d, double a, double p);
  static double EaseInOut(double t, double b, double c, double d, double a, double p);
};

}  // namespace Kivo::Base
