/*
 * Caps each side by the other and centres the result: 1920 by 1080 gives 810 by 1080 at x 555.
 */
#include "platform/game_area.h"

#include <algorithm>

Rect GameArea(int windowWidth, int windowHeight) {
  const int width = std::max(1, std::min(windowWidth, windowHeight * 3 / 4));
  const int height = std::max(1, std::min(windowHeight, windowWidth * 16 / 9));
  const Vec2 corner((windowWidth - width) / 2, (windowHeight - height) / 2);
  return {corner.x, corner.y, static_cast<float>(width), static_cast<float>(height)};
}
