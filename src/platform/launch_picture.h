#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/image.h"

struct SDL_Window;

/// Shows the launch picture, `launch.jpg` among the assets, in a window that has just opened: a software
/// GPU spends some 60 ms loading the code that draws the first frame, which the picture covers. It is the
/// splash video's first picture, so it spans the game's area from side to side, centred, on the video's
/// ground, as the video will. Only an X window can show it before its GL context has drawn.
/// Whether it showed.
bool ShowLaunchPicture(SDL_Window* window);

/// How a display packs a colour into 32 bits: where each channel's byte starts.
struct Packing {
  int red = 0, green = 0, blue = 0;

  std::uint32_t Pack(unsigned r, unsigned g, unsigned b) const { return r << red | g << green | b << blue; }
  std::uint32_t Pack(Color32 color) const { return Pack(color.r, color.g, color.b); }
};

/// The pixels of a window of this size that shows the RGB `picture` as its launch picture, with the side bars
/// around the game's area, from the top row down.
std::vector<std::uint32_t> ComposeLaunchPicture(const Image& picture, int width, int height, Packing packing);
