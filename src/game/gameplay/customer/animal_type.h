#pragma once

#include "engine/core/enum_names.h"

/// The kinds of customers and walkers. Template and sound names are formed from these names. No `Giraffe`
/// is ever chosen.
BOOST_DEFINE_ENUM_CLASS(AnimalType, Giraffe, Pig, Hippo, Bear, Cow, None)
