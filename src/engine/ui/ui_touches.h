#pragma once

#include "engine/core/math.h"

class SceneObject;

/// Gives the canvases the first look at each touch. One that begins on them is captured, so the game never
/// sees it.
class UiTouches {
 public:
  /// The pixels that a finger moves before its press becomes a drag.
  static inline int dragThreshold = 10;

  /// The front object that takes a touch at this screen point, if any.
  static SceneObject* ObjectAt(Vec2 point);

  /// Once a frame, as soon as the input is in.
  static void Step();
};
