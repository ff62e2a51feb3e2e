#pragma once

#include "engine/core/math.h"

class SceneObject;

/// The viewport point at which a finger would touch `object`; outside 0 to 1 when that is off screen.
Vec2 TouchPoint(SceneObject& object);
