/*
 * Turns a hue, a saturation and a lightness into 8-bit channels: the largest, middle and smallest
 * values are worked out first, and the sixth of the hue circle then decides which channel gets
 * which.
 */
#include "toolkit/interaction/maths/hsb_color_model.h"

#include <fmt/core.h>

#include <cmath>
#include <stdexcept>

namespace {

// NaN fails both comparisons, so it is thrown as well.
void CheckRange(std::string_view name, float value, float max) {
  if (value >= 0 && value <= max) return;
  throw std::out_of_range(fmt::format("{} is {}: Value must be within a range of 0 - {}.", name, value, max));
}

// Cuts the fraction off: 0.5 becomes 127.
int ToByte(float channel) { return static_cast<int>(channel * 255); }

}  // namespace

Color HSBColorModel::FromAhsb(int alpha, float hue, float saturation, float brightness) {
  CheckRange("alpha", static_cast<float>(alpha), 255);
  CheckRange("hue", hue, 360);
  CheckRange("saturation", saturation, 1);
  CheckRange("brightness", brightness, 1);

  const float spread = saturation * (brightness > 0.5F ? 1 - brightness : brightness);
  // Each sixth of the hue circle has one channel on its way up or down between the other two.
  const float rise = 1 - std::abs(std::fmod(hue / 60, 2.F) - 1);
  const int max = ToByte(brightness + spread), min = ToByte(brightness - spread);
  const int mid = ToByte(brightness - spread + 2 * spread * rise);
  // Hue 90 with saturation 1 and brightness 0.5 gives 255, 127 and 0, and case 1 makes that (127,
  // 255, 0). Hue 360 lands in the default with hue 0.
  switch (static_cast<int>(hue / 60)) {
    case 1:
      return Color::FromBytes(mid, max, min, alpha);
    case 2:
      return Color::FromBytes(min, max, mid, alpha);
    case 3:
      return Color::FromBytes(min, mid, max, alpha);
    case 4:
      return Color::FromBytes(mid, min, max, alpha);
    case 5:
      return Color::FromBytes(max, min, mid, alpha);
    default:
      return Color::FromBytes(max, mid, min, alpha);
  }
}
