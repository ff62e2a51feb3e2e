#pragma once

#include "engine/core/enum_names.h"

/// How a motion gathers and loses speed. `spring` wobbles into its target; `punch` swings out towards
/// it and dies away back at the start. The numbers are stored, so the order must stay.
BOOST_DEFINE_ENUM_CLASS(Ease, easeInQuad, easeOutQuad, easeInOutQuad, easeInCubic, easeOutCubic,
                        easeInOutCubic, easeInQuart, easeOutQuart, easeInOutQuart, easeInQuint, easeOutQuint,
                        easeInOutQuint, easeInSine, easeOutSine, easeInOutSine, easeInExpo, easeOutExpo,
                        easeInOutExpo, easeInCirc, easeOutCirc, easeInOutCirc, linear, spring, easeInBounce,
                        easeOutBounce, easeInOutBounce, easeInBack, easeOutBack, easeInOutBack, easeInElastic,
                        easeOutElastic, easeInOutElastic, punch)

/// The part of the way covered at the part `t` of the time. Exactly 0 at the start and, except for
/// `punch`, exactly 1 at the end.
float Eased(Ease ease, float t);

/// The formulas, for a tweener that needs to tune them. Each family is written as its "in" curve from
/// (0, 0) to (1, 1); `Out` and `InOut` make the other two.
namespace Easing {

inline constexpr double kOvershoot = 1.70158;  // a tenth of the way
inline constexpr double kPeriod = 0.3;         // as a part of the duration
// An in-out curve runs its family at half size, which these factors make up for.
inline constexpr double kInOutOvershootFactor = 1.525;
inline constexpr double kInOutPeriodFactor = 1.5;

double Quad(double t);
double Cubic(double t);
double Quart(double t);
double Quint(double t);
double Sine(double t);
double Expo(double t);
double Circ(double t);
double Bounce(double t);
double Back(double t);
double Elastic(double t);

double BackBy(double t, double overshoot);
/// The swing of the elastic curves: -1 at `t` = 0, dying away to both sides. `amplitude` is 1 or more.
double ElasticWave(double t, double amplitude, double period);

template <class Curve>
double Out(Curve in, double t) {
  return 1 - in(1 - t);
}

template <class Curve>
double InOut(Curve in, double t) {
  return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace Easing
