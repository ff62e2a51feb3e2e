#pragma once

#include <boost/describe/enum.hpp>

namespace Kivo::Base {

BOOST_DEFINE_ENUM_CLASS(KivoTweenEaseType, LinearNone, LinearEaseIn, LinearEaseOut, LinearEaseInOut, BounceIn,
                        BounceOut, BounceInOut, BackIn, BackOut, BackInOut, CircularIn, CircularOut,
                        CircularInOut, CubicIn, CubicOut, CubicInOut, ElasticIn, ElasticOut, ElasticInOut,
                        ExpoIn, ExpoOut, ExpoInOut, QuadIn, QuadOut, QuadInOut, QuartIn, QuartOut, QuartInOut,
                        QuintIn, QuintOut, QuintInOut, SineIn, SineOut, SineInOut, StrongIn, StrongOut,
                        StrongInOut)

struct KivoTweenEasing {
  /// The curve's value at the time `t`, going from `start` by `change` within `duration`. `ExpoIn` ends a
  /// thousandth short. A number that names no curve gives 0.
  static float GetEasingFactor(KivoTweenEaseType easeType, float t, float start, float change,
                               float duration);
};

}  // namespace Kivo::Base
