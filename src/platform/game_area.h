#pragma once

#include "engine/core/math.h"

/// Where the game is drawn in a window of this size: the largest centred part whose shape lies between
/// 9:16 and 3:4, in whole pixels.
Rect GameArea(int windowWidth, int windowHeight);
