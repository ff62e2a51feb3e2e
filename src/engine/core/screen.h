#pragma once

#include "engine/core/math.h"

/// The area that the game is drawn in, in pixels from the bottom left. A window's side bars are no
/// part of it.
class Screen {
 public:
  static int Width() { return size.x; }
  static int Height() { return size.y; }
  static Vec2 Size() { return size; }
  static float Aspect() { return Size().x / Size().y; }

  static void Resize(int width, int height) { size = {width, height}; }

 private:
  static inline glm::ivec2 size{768, 1024};
};
