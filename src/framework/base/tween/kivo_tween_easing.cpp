/*
 * Uses the number of an ease type as an index into a table of curve functions that is built at
 * compile time.
 */
#include "framework/base/tween/kivo_tween_easing.h"

#include <array>

#include "engine/core/enum_names.h"
#include "framework/base/tween/ease_families.h"

namespace Kivo::Base {

namespace {

template <class... Families>
constexpr auto ListCurves() {
  // Slot 0 is `LinearNone` and each family takes three more, so `BackOut` is 1 + 3 * 2 + 1 = 8.
  std::array<EaseDelegate, 1 + 3 * sizeof...(Families)> curves{CsLinear::EaseNone};
  auto next = curves.begin() + 1;
  ((*next++ = Families::EaseIn, *next++ = Families::EaseOut, *next++ = Families::EaseInOut), ...);
  return curves;
}

/// In the order of `KivoTweenEaseType`.
constexpr auto kCurves = ListCurves<CsLinear, CsBounce, CsBack, CsCirc, CsCubic, CsElastic, CsExpo, CsQuad,
                                    CsQuart, CsQuint, CsSine, CsStrong>();
// This compares only the counts; the order of the families must be kept in step by hand.
static_assert(kCurves.size() == kEnumValues<KivoTweenEaseType>.size());

}  // namespace

float KivoTweenEasing::GetEasingFactor(KivoTweenEaseType easeType, float t, float start, float change,
                                       float duration) {
  const auto index = static_cast<std::size_t>(easeType);
  // A negative number turns into a huge index, so one comparison covers both ends.
  return index < kCurves.size() ? static_cast<float>(kCurves[index](t, start, change, duration)) : 0;
}

}  // namespace Kivo::Base
