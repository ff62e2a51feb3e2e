#pragma once

#include "engine/core/color.h"

namespace HSBColorModel {

/// A colour of whole 8-bit steps. `alpha` runs from 0 to 255, `hue` from 0 to 360 and the others from 0
/// to 1; anything else throws `std::out_of_range`. `brightness` is lightness: 0.5 is the pure hue, 1 white.
Color FromAhsb(int alpha, float hue, float saturation, float brightness);

}  // namespace HSBColorModel
