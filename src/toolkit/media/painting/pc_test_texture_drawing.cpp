/*
 * Carries out drawing jobs on the pixels of one target texture. A line is split by GetLinePoints
 * into one rectangle per stamp, while an image is a single rectangle; ChangeTexels clips each,
 * runs the job's own formula on the texels left and uploads that part. Target, stamp, restore
 * picture and bounds are shared by all calls, so enableTextureDrawing and setStamp must come
 * before the lines that rely on them.
 */
#include "toolkit/media/painting/pc_test_texture_drawing.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/core/log.h"

namespace PCTestTextureDrawing {

namespace {

/// The four channels of a texel, 0 to 255, which the compiler works on at once.
using Channels = float __attribute__((vector_size(16)));
using WholeChannels = int __attribute__((vector_size(16)));

/// Inclusive.
struct Limits {
  // The default range is empty, so no image texel passes until bounds are set.
  int left = 0, bottom = 0, right = -1, top = -1;
};

struct StampTexel {
  // Keeps 0 to 255 in all four channels; `opacity` is the same alpha divided by 255.
  Channels color;
  float opacity;  // 0 to 1
};

std::shared_ptr<Texture> target;
std::shared_ptr<Texture> restoreTexture;
std::vector<StampTexel> stamp;
int stampWidth = 0;
int stampHeight = 0;
Limits bounds;

Channels ChannelsOf(Color32 c) {
  return __builtin_convertvector(WholeChannels{c.r, c.g, c.b, c.a}, Channels);
}
Channels FactorsOf(Color c) { return Channels{c.r, c.g, c.b, c.a}; }

Color32 Truncated(Channels value) {
  value = value > 0 ? value : 0;
  value = value < 255 ? value : 255;
  const auto whole = __builtin_convertvector(value, WholeChannels);
  return {uint8_t(whole[0]), uint8_t(whole[1]), uint8_t(whole[2]), uint8_t(whole[3])};
}

Color32 Rounded(Channels value) { return Truncated(value + 0.5F); }

Color32 ReadTexel(const uint8_t* bytes) { return {bytes[0], bytes[1], bytes[2], bytes[3]}; }

/// `source` over `old`. Its alpha is added, or the old one kept.
Color32 Blended(Color32 old, Channels source, bool addAlpha) {
  // Red 200 with alpha 51 has an opacity of 0.2, so over red 100 it gives 40 + 80 = 120. An old
  // alpha of 230 becomes 281, clamped to 255, when alpha is added, and otherwise stays 230.
  const float opacity = source[3] * (1.F / 255);
  const Channels colorShare{opacity, opacity, opacity, 0};
  const Channels alphaShare{0, 0, 0, float(addAlpha)};
  return Rounded(source * (colorShare + alphaShare) + ChannelsOf(old) * (1 - colorShare));
}

Limits Whole(const Texture& texture) { return {0, 0, texture.Width() - 1, texture.Height() - 1}; }

/// Sets each texel of `area` that is within the target and `limits` to `change(old, index in area, x, y)`.
template <class Change>
void ChangeTexels(const PixelRect& area, const Limits& limits, Change change) {
  // Clipping lets stamps and images hang over an edge: an area 8 wide at x = -3 changes columns 0
  // to 4.
  const int left = std::max({area.x, limits.left, 0});
  const int bottom = std::max({area.y, limits.bottom, 0});
  const int right = std::min({area.x + area.width - 1, limits.right, target->Width() - 1});
  const int top = std::min({area.y + area.height - 1, limits.top, target->Height() - 1});
  for (int y = bottom; y <= top; ++y) {
    uint8_t* const row = target->Pixels().Row(y).data();
    // Prepared so that adding `x` gives the index in the unclipped area. With `area.x` at -3,
    // column 0 of the first row has index 3.
    const int rowIndex = (y - area.y) * area.width - area.x;
    for (int x = left; x <= right; ++x) {
      const Color32 texel = change(ReadTexel(row + 4 * x), rowIndex + x, x, y);
      std::memcpy(row + 4 * x, &texel, sizeof texel);
    }
  }
  // One upload after the loops covers the clipped rectangle.
  target->Apply({left, bottom, right - left + 1, top - bottom + 1});
}

std::vector<PixelRect> GetLinePoints(const Stamps& line) {
  const auto along = [&](int start, int end, int i) {
    // Dividing by the amount, not by one less, leaves the end out: from 0 to 30 with 4 stamps the
    // places are 0, 7, 15 and 22, with fractions dropped.
    return int(start + float(end - start) / line.amount * i);
  };
  std::vector<PixelRect> places;
  for (int i = 0; i < line.amount; ++i) {
    places.push_back(
        {along(line.startX, line.endX, i), along(line.startY, line.endY, i), stampWidth, stampHeight});
  }
  return places;
}

}  // namespace

void enableTextureDrawing(std::shared_ptr<Texture> texture, int width, int height, Color32 clearColor) {
  target = std::move(texture);
  target->SetImage(Image(width, height, PixelFormat::Rgba, clearColor));
  // Bounds set for an earlier target end here, so setDrawingBounds has to follow this call to have
  // an effect.
  bounds = Whole(*target);
}

// The stamp is kept and serves the next target too.
void disableTextureDrawing() {
  target = nullptr;
  restoreTexture = nullptr;
}

// Copies the texels, so the bytes are needed just during the call. There must be four for each
// texel.
void setStamp(Pixels stampBytes, int width, int height) {
  stampWidth = width;
  stampHeight = height;
  stamp.resize(size_t(width) * height);
  for (size_t i = 0; i < stamp.size(); ++i) {
    const Color32 texel = ReadTexel(&stampBytes[4 * i]);
    stamp[i] = {ChannelsOf(texel), texel.a / 255.F};
  }
}

void setRestoreTexture(std::shared_ptr<Texture> texture) { restoreTexture = std::move(texture); }

void setDrawingBounds(int leftBound, int bottomBound, int rightBound, int topBound) {
  bounds = {leftBound, bottomBound, rightBound, topBound};
}

void drawLine(const Stamps& line, bool drawOnEmpty, bool modifyAlpha, Color multiplyColorA,
              Color multiplyColorB, bool useMultiplyColor) {
  if (!target) return;
  int stamped = 0;
  for (const PixelRect& place : GetLinePoints(line)) {
    // With 4 stamps the share of B is 0, 0.25, 0.5 and 0.75; B itself is left to the start of the
    // next line.
    const Color shade = multiplyColorA + (multiplyColorB - multiplyColorA) * (float(stamped++) / line.amount);
    // The tint covers alpha too, so a multiply colour with a low alpha also makes the stamp
    // fainter.
    const Channels tint = FactorsOf(useMultiplyColor ? shade : kWhite);
    ChangeTexels(place, Whole(*target), [=, brush = stamp.data()](Color32 old, int index, int, int) {
      return Blended(old, brush[index].color * tint, modifyAlpha && (drawOnEmpty || old.a > 0));
    });
  }
}

void drawRestoreLine(const Stamps& line) {
  Log::Info("drawing restore points");
  if (!target || !restoreTexture || !restoreTexture->IsReadable()) return;
  const Image& picture = restoreTexture->Pixels();
  for (const PixelRect& place : GetLinePoints(line)) {
    // The picture is read at the target's own coordinates, so its size limits where restoring can
    // happen.
    ChangeTexels(place, Whole(*restoreTexture), [&](Color32 old, int index, int x, int y) {
      const float opacity = stamp[index].opacity;
      // Alpha is mixed like the colours, which brings back cut-out places step by step: at an
      // opacity of 0.2 and a picture alpha of 255, it goes from 0 to 51 and then to 92.
      return Rounded(ChannelsOf(picture.Pixel(x, y)) * opacity + ChannelsOf(old) * (1 - opacity));
    });
  }
}

int drawCutOutLine(const Stamps& line, int cutoutTreshold) {
  if (!target) return 0;
  int clearedPixels = 0;
  for (const PixelRect& place : GetLinePoints(line)) {
    ChangeTexels(place, Whole(*target), [&](Color32 texel, int index, int, int) {
      // Skipping texels already at the threshold keeps overlapping stamps from counting them
      // twice. With a threshold of 20, alpha 100 less 90 is 10, so the texel is counted once and
      // set to 20.
      if (texel.a <= cutoutTreshold) return texel;
      const int left = texel.a - int(stamp[index].color[3]);
      if (left <= cutoutTreshold) ++clearedPixels;
      texel.a = uint8_t(std::max({left, cutoutTreshold, 0}));
      return texel;
    });
  }
  return clearedPixels;
}

void drawImage(Pixels image, const PixelRect& area, const ImageMode& mode) {
  if (!target) return;
  ChangeTexels(area, bounds, [&](Color32 old, int index, int, int) {
    Color32 source = ReadTexel(&image[4 * index]);
    // The tint comes before the choice of mode, so it also changes what `replace` copies and the
    // alpha that `cutout` compares.
    if (mode.multiplyColor) source = Truncated(ChannelsOf(source) * FactorsOf(*mode.multiplyColor));
    if (mode.replace) return source;
    // The lower alpha wins: an image alpha of 80 turns 200 into 80 but leaves 30 alone.
    if (mode.cutout) return Color32{old.r, old.g, old.b, std::min(source.a, old.a)};
    return Blended(old, ChannelsOf(source), mode.drawOnEmpty || old.a > 0);
  });
}

}  // namespace PCTestTextureDrawing
