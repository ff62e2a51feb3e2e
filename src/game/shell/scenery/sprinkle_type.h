#pragma once

#include "engine/core/enum_names.h"

/// The kinds of sprinkles, in the shakers and in the sky.
BOOST_DEFINE_ENUM_CLASS(SprinkleType, Candy, Chocolate1, Chocolate2, MM, GreenTea, Walnuts)
