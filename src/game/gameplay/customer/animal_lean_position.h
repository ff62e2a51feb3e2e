#pragma once

#include "engine/core/enum_names.h"

/// As seen on the screen.
BOOST_DEFINE_ENUM_CLASS(AnimalLeanPosition, Left, Normal, Right)
