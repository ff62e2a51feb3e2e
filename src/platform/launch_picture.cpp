#include "platform/launch_picture.h"

#include <SDL.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <future>
#include <optional>
#include <span>
#include <vector>

#include "engine/io/files.h"
#include "engine/render/image.h"
#include "engine/render/rendering.h"
#include "platform/folders.h"
#include "platform/game_area.h"

// Last, as the macros of Xlib, which SDL's window information takes in, would rename what the game's own
// headers declare.
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

/// 0xRRGGBB, as most displays pack a pixel.
constexpr PixelPacking kUsualPacking{.red = 16, .green = 8, .blue = 0};

/// Where a pixel of a resized side reads the original: two neighbours, and the second's weight out of 256.
struct Tap {
  int first = 0, second = 0, weight = 0;
};

/// `weight` out of 256 of the way from `a` to `b`.
int Mix(int a, int b, int weight) { return (a * (256 - weight) + b * weight + 128) >> 8; }

std::vector<Tap> Taps(int from, int to) {
  std::vector<Tap> taps(static_cast<size_t>(to));
  const double step = static_cast<double>(from) / to;
  for (int i = 0; i < to; ++i) {
    const double at = std::clamp((i + 0.5) * step - 0.5, 0.0, from - 1.0);
    const int first = static_cast<int>(at);
    taps[i] = {first, std::min(first + 1, from - 1), static_cast<int>(std::lround((at - first) * 256))};
  }
  return taps;
}

/// Resizes `picture`, in RGB, to `place` in a window's pixels, which run from the top down, as a GPU's
/// linear filter would: first between two rows, then along the row. Only its rows from `top` to `bottom`
/// are drawn.
void Draw(const Image& picture, const PixelRect& place, int top, int bottom, std::span<std::uint32_t> window,
          int windowWidth, PixelPacking packing) {
  const auto columns = Taps(picture.Width(), place.width), rows = Taps(picture.Height(), place.height);
  // The picture's rows run from the bottom up.
  const auto row = [&](int fromTop) { return picture.Row(picture.Height() - 1 - fromTop); };
  std::vector<std::uint8_t> between(row(0).size());
  for (int y = std::max(top, place.y); y < std::min(bottom, place.y + place.height); ++y) {
    const Tap& tap = rows[y - place.y];
    std::span<const std::uint8_t> line = row(tap.first);
    if (tap.weight != 0) {
      const auto next = row(tap.second);
      for (size_t i = 0; i < between.size(); ++i)
        between[i] = static_cast<std::uint8_t>(Mix(line[i], next[i], tap.weight));
      line = between;
    }
    std::uint32_t* out = &window[static_cast<size_t>(y) * windowWidth + place.x];
    if (place.width == picture.Width()) {
      for (size_t x = 0; x < line.size(); x += 3) *out++ = packing.Pack(line[x], line[x + 1], line[x + 2]);
      continue;
    }
    for (const Tap& column : columns) {
      const auto channel = [&](int c) {
        return Mix(line[column.first * 3 + c], line[column.second * 3 + c], column.weight);
      };
      *out++ = packing.Pack(channel(0), channel(1), channel(2));
    }
  }
}

}  // namespace

std::vector<std::uint32_t> ComposeLaunchPicture(const Image& picture, int width, int height,
                                                PixelPacking packing) {
  std::vector<std::uint32_t> pixels(static_cast<size_t>(width) * height,
                                    packing.Pack(Color32::From(Rendering::kSideBarColor)));
  // Rows are counted from the top, as X counts them.
  const Rect area = GameArea(width, height);
  const int top = height - static_cast<int>(area.y + area.height);
  const int bottom = top + static_cast<int>(area.height);
  const int left = static_cast<int>(area.x), across = static_cast<int>(area.width);
  const std::uint32_t ground = packing.Pack(picture.Pixel(0, picture.Height() - 1));
  for (int y = top; y < bottom; ++y)
    std::fill_n(pixels.begin() + static_cast<std::ptrdiff_t>(y) * width + left, across, ground);
  const int tall = static_cast<int>(std::lround(area.width * picture.Height() / picture.Width()));
  const int pictureTop = top + static_cast<int>(std::lround((area.height - tall) / 2));
  Draw(picture, {.x = left, .y = pictureTop, .width = across, .height = tall}, top, bottom, pixels, width,
       packing);
  return pixels;
}

namespace {

/// None for a visual other than the usual eight bits a channel. GL may choose a visual of direct colour,
/// whose colour map SDL fills with straight ramps.
std::optional<PixelPacking> PackingOf(const Visual& visual) {
  if (visual.c_class != TrueColor && visual.c_class != DirectColor) return std::nullopt;
  const auto shift = [](unsigned long mask) {
    const int shift = std::countr_zero(mask);
    return mask >> shift == 0xFF && shift <= 24 ? std::optional(shift) : std::nullopt;
  };
  const auto red = shift(visual.red_mask), green = shift(visual.green_mask), blue = shift(visual.blue_mask);
  if (!red || !green || !blue) return std::nullopt;
  return PixelPacking{*red, *green, *blue};
}

/// Copies `pixels`, which fill the window, into it.
bool PutAtOnce(Display* display, ::Window target, const XWindowAttributes& attributes,
               std::span<std::uint32_t> pixels) {
  XImage image{};
  image.width = attributes.width;
  image.height = attributes.height;
  image.format = ZPixmap;
  image.data = reinterpret_cast<char*>(pixels.data());
  image.byte_order = image.bitmap_bit_order =
      std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
  image.bitmap_unit = image.bitmap_pad = image.bits_per_pixel = 32;
  image.depth = attributes.depth;
  image.bytes_per_line = attributes.width * 4;
  image.red_mask = attributes.visual->red_mask;
  image.green_mask = attributes.visual->green_mask;
  image.blue_mask = attributes.visual->blue_mask;
  if (!XInitImage(&image)) return false;
  // Put in strips, the picture would show them arriving; copied from a pixmap, it shows at once.
  const Pixmap whole = XCreatePixmap(display, target, image.width, image.height, image.depth);
  GC context = XCreateGC(display, whole, 0, nullptr);
  XPutImage(display, whole, context, &image, 0, 0, 0, 0, image.width, image.height);
  XCopyArea(display, whole, target, context, 0, 0, image.width, image.height, 0, 0);
  XFreeGC(display, context);
  XFreePixmap(display, whole);
  XFlush(display);
  return true;
}

}  // namespace

LaunchPicture::LaunchPicture(glm::ivec2 size)
    : layout(std::async(std::launch::async, [size] {
        Layout laidOut{.picture = Image::Decode(Files::Read(Folders::Assets() + "/launch.jpg").value_or("")),
                       .size = size};
        if (laidOut.picture && laidOut.picture->Format() == PixelFormat::Rgb)
          laidOut.pixels = ComposeLaunchPicture(*laidOut.picture, size.x, size.y, kUsualPacking);
        return laidOut;
      })) {}

bool LaunchPicture::ShowIn(SDL_Window* window) {
  Layout laidOut = layout.get();
  if (!laidOut.picture || laidOut.picture->Format() != PixelFormat::Rgb) return false;
  SDL_SysWMinfo system;
  SDL_VERSION(&system.version);
  if (!SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11) return false;
  Display* display = system.info.x11.display;
  const ::Window target = system.info.x11.window;
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, target, &attributes) || !attributes.visual) return false;
  const auto packing = PackingOf(*attributes.visual);
  if (!packing) return false;
  if (laidOut.size != glm::ivec2(attributes.width, attributes.height) || *packing != kUsualPacking)
    laidOut.pixels = ComposeLaunchPicture(*laidOut.picture, attributes.width, attributes.height, *packing);
  return PutAtOnce(display, target, attributes, laidOut.pixels);
}
