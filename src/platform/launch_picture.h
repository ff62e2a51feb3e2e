#pragma once

#include <cstdint>
#include <future>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/image.h"

struct SDL_Window;

/// How a display packs a colour into 32 bits: where each channel's byte starts.
struct PixelPacking {
  int red = 0, green = 0, blue = 0;

  std::uint32_t Pack(unsigned r, unsigned g, unsigned b) const { return r << red | g << green | b << blue; }
  std::uint32_t Pack(Color32 color) const { return Pack(color.r, color.g, color.b); }
  bool operator==(const PixelPacking&) const = default;
};

/// The launch picture, `launch.jpg` among the assets, which a window shows from the moment it opens: a
/// software GPU spends some 60 ms loading the code that draws the first frame. It is the splash video's first
/// picture, so it spans the game's area from side to side, centred, on the video's ground, as the video will.
/// Only an X window can show it before its GL context has drawn.
class LaunchPicture {
 public:
  /// Starts decoding the picture, and laying it out for a window of `size`, on a thread of its own, so that
  /// it is ready as soon as the window is.
  explicit LaunchPicture(glm::ivec2 size);

  /// Shows it in `window`, once, laid out afresh if that opened at another size. Whether it showed.
  bool ShowIn(SDL_Window* window);

 private:
  struct Layout {
    std::optional<Image> picture;
    glm::ivec2 size{0};
    std::vector<std::uint32_t> pixels;  // with the usual packing
  };

  std::future<Layout> layout;
};

/// The pixels of a window of this size that shows the RGB `picture` as its launch picture, with the side bars
/// around the game's area, from the top row down.
std::vector<std::uint32_t> ComposeLaunchPicture(const Image& picture, int width, int height,
                                                PixelPacking packing);
