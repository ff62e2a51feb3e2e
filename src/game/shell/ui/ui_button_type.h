/*
 * Names the buttons, both for looking them up and for reporting touches.
 */
#pragma once

#include "engine/core/enum_names.h"

BOOST_DEFINE_ENUM_CLASS(UIButtonType, Home, Back, Done)
