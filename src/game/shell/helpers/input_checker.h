#pragma once

#include "engine/core/math.h"

/// The first finger on the screen.
namespace InputChecker {

/// It came down in this frame.
bool GetTouchDown();
/// It lifted in this frame. A cancelled touch does not lift.
bool GetTouchUp();
/// Screen pixels with z = 0; zero with no finger.
Vec3 GetTouchPosition();

}  // namespace InputChecker
