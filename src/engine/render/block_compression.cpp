#include "engine/render/block_compression.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <tuple>
#include <utility>

#include "engine/core/workers.h"

namespace {

constexpr int kSide = 4;
constexpr int kTexels = kSide * kSide;

using Rgb = std::array<float, 3>;

struct Block {
  std::array<Rgb, kTexels> colors{};
  std::array<uint8_t, kTexels> alphas{};
};

Block ReadBlock(std::span<const uint8_t> pixels, int width, int height, size_t pixelSize, int left,
                int bottom) {
  Block block;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const int column = std::min(left + x, width - 1);
      const int row = std::min(bottom + y, height - 1);
      const uint8_t* pixel = pixels.data() + pixelSize * (size_t(row) * width + column);
      block.colors[y * kSide + x] = {float(pixel[0]), float(pixel[1]), float(pixel[2])};
      block.alphas[y * kSide + x] = pixelSize == 4 ? pixel[3] : 255;
    }
  }
  return block;
}

uint16_t To565(const Rgb& color) {
  const auto channel = [](float value, int most) {
    return unsigned(std::lround(std::clamp(value, 0.F, 255.F) * float(most) / 255.F));
  };
  return uint16_t(channel(color[0], 31) << 11 | channel(color[1], 63) << 5 | channel(color[2], 31));
}

Rgb From565(uint16_t packed) {
  const auto channel = [](unsigned value, int bits) {
    return float((value << (8 - bits)) | (value >> (2 * bits - 8)));
  };
  return {channel(packed >> 11, 5), channel((packed >> 5) & 63, 6), channel(packed & 31, 5)};
}

std::array<Rgb, 4> Palette(uint16_t first, uint16_t second) {
  const Rgb a = From565(first);
  const Rgb b = From565(second);
  std::array<Rgb, 4> palette{a, b, {}, {}};
  for (int c = 0; c < 3; ++c) {
    palette[2][c] = std::floor((2 * a[c] + b[c]) / 3);
    palette[3][c] = std::floor((a[c] + 2 * b[c]) / 3);
  }
  return palette;
}

float DistanceSquared(const Rgb& a, const Rgb& b) {
  float sum = 0;
  for (int c = 0; c < 3; ++c) sum += (a[c] - b[c]) * (a[c] - b[c]);
  return sum;
}

/// The colours' main direction, by a few rounds of power iteration on their covariance.
Rgb MainAxis(const Block& block, const Rgb& mean) {
  std::array<float, 6> covariance{};  // xx, xy, xz, yy, yz, zz
  for (const Rgb& color : block.colors) {
    const Rgb d{color[0] - mean[0], color[1] - mean[1], color[2] - mean[2]};
    covariance[0] += d[0] * d[0];
    covariance[1] += d[0] * d[1];
    covariance[2] += d[0] * d[2];
    covariance[3] += d[1] * d[1];
    covariance[4] += d[1] * d[2];
    covariance[5] += d[2] * d[2];
  }
  Rgb axis{1, 1, 1};
  for (int round = 0; round < 8; ++round) {
    const Rgb next{covariance[0] * axis[0] + covariance[1] * axis[1] + covariance[2] * axis[2],
                   covariance[1] * axis[0] + covariance[3] * axis[1] + covariance[4] * axis[2],
                   covariance[2] * axis[0] + covariance[4] * axis[1] + covariance[5] * axis[2]};
    const float length = std::max({std::abs(next[0]), std::abs(next[1]), std::abs(next[2])});
    if (length < 1e-6F) break;
    axis = {next[0] / length, next[1] / length, next[2] / length};
  }
  return axis;
}

/// Two 5:6:5 end colours, and for each texel a 2-bit choice of four colours on the line between them.
struct ColorFit {
  uint16_t first = 0;
  uint16_t second = 0;
  uint32_t choices = 0;
  float error = 0;
};

/// The first end is made the greater, so that an opaque block never takes the mode with a transparent colour.
ColorFit Fit(const Block& block, uint16_t first, uint16_t second) {
  ColorFit fit{std::max(first, second), std::min(first, second)};
  const std::array<Rgb, 4> palette = Palette(fit.first, fit.second);
  const int entries = fit.first == fit.second ? 1 : 4;
  for (int texel = 0; texel < kTexels; ++texel) {
    int best = 0;
    float nearest = DistanceSquared(block.colors[texel], palette[0]);
    for (int entry = 1; entry < entries; ++entry) {
      const float distance = DistanceSquared(block.colors[texel], palette[entry]);
      if (distance < nearest) std::tie(best, nearest) = std::pair(entry, distance);
    }
    fit.choices |= uint32_t(best) << (2 * texel);
    fit.error += nearest;
  }
  return fit;
}

/// The ends that best fit the colours in the least-squares sense, for the choices made.
ColorFit Refined(const Block& block, const ColorFit& fit) {
  constexpr std::array<float, 4> kShareOfFirst = {1, 0, 2.F / 3, 1.F / 3};
  float aa = 0, ab = 0, bb = 0;
  Rgb towardsFirst{}, towardsSecond{};
  for (int texel = 0; texel < kTexels; ++texel) {
    const float share = kShareOfFirst[(fit.choices >> (2 * texel)) & 3];
    aa += share * share;
    ab += share * (1 - share);
    bb += (1 - share) * (1 - share);
    for (int c = 0; c < 3; ++c) {
      towardsFirst[c] += share * block.colors[texel][c];
      towardsSecond[c] += (1 - share) * block.colors[texel][c];
    }
  }
  const float determinant = aa * bb - ab * ab;
  if (std::abs(determinant) < 1e-3F) return fit;
  Rgb first, second;
  for (int c = 0; c < 3; ++c) {
    first[c] = (bb * towardsFirst[c] - ab * towardsSecond[c]) / determinant;
    second[c] = (aa * towardsSecond[c] - ab * towardsFirst[c]) / determinant;
  }
  const ColorFit refined = Fit(block, To565(first), To565(second));
  return refined.error < fit.error ? refined : fit;
}

/// Eight bytes: the ends, from the extremes of the colours along their main direction, then refined.
void WriteColors(const Block& block, uint8_t* out) {
  Rgb mean{};
  for (const Rgb& color : block.colors)
    for (int c = 0; c < 3; ++c) mean[c] += color[c] / kTexels;
  const Rgb axis = MainAxis(block, mean);
  float low = std::numeric_limits<float>::max();
  float high = std::numeric_limits<float>::lowest();
  for (const Rgb& color : block.colors) {
    const float along =
        (color[0] - mean[0]) * axis[0] + (color[1] - mean[1]) * axis[1] + (color[2] - mean[2]) * axis[2];
    low = std::min(low, along);
    high = std::max(high, along);
  }
  const float squared = axis[0] * axis[0] + axis[1] * axis[1] + axis[2] * axis[2];
  Rgb lowEnd = mean;
  Rgb highEnd = mean;
  if (squared > 0) {
    for (int c = 0; c < 3; ++c) {
      lowEnd[c] += axis[c] * low / squared;
      highEnd[c] += axis[c] * high / squared;
    }
  }
  const ColorFit fit = Refined(block, Fit(block, To565(highEnd), To565(lowEnd)));
  const std::array<uint8_t, 8> bytes{uint8_t(fit.first),         uint8_t(fit.first >> 8),
                                     uint8_t(fit.second),        uint8_t(fit.second >> 8),
                                     uint8_t(fit.choices),       uint8_t(fit.choices >> 8),
                                     uint8_t(fit.choices >> 16), uint8_t(fit.choices >> 24)};
  std::ranges::copy(bytes, out);
}

/// The eight alphas that a block with these ends can take, in the order of their choices.
std::array<int, 8> AlphaPalette(int first, int second) {
  std::array<int, 8> palette{first, second};
  for (int step = 1; step < 7; ++step) palette[step + 1] = ((7 - step) * first + step * second) / 7;
  return palette;
}

/// Eight bytes: the greatest and least alpha, and a 3-bit choice of eight between them for each texel. The
/// premultiplied colours are scaled to the alphas as they will come out, so that none outshines its alpha.
void WriteAlphas(Block& block, uint8_t* out) {
  const auto [least, greatest] = std::ranges::minmax(block.alphas);
  const std::array<int, 8> palette = AlphaPalette(greatest, least);
  uint64_t choices = 0;
  for (int texel = 0; texel < kTexels; ++texel) {
    const int alpha = block.alphas[texel];
    int best = 0;
    for (int entry = 1; entry < 8 && least != greatest; ++entry)
      if (std::abs(palette[entry] - alpha) < std::abs(palette[best] - alpha)) best = entry;
    choices |= uint64_t(best) << (3 * texel);
    if (alpha > 0)
      for (float& channel : block.colors[texel]) channel *= float(palette[best]) / float(alpha);
  }
  out[0] = greatest;
  out[1] = least;
  for (int byte = 0; byte < 6; ++byte) out[2 + byte] = uint8_t(choices >> (8 * byte));
}

/// The bytes of a picture of that size in blocks.
size_t Size(int width, int height, bool withAlpha) {
  return size_t((width + kSide - 1) / kSide) * size_t((height + kSide - 1) / kSide) * (withAlpha ? 16 : 8);
}

}  // namespace

std::vector<uint8_t> BlockCompression::Compress(std::span<const uint8_t> pixels, int width, int height,
                                                bool withAlpha) {
  std::vector<uint8_t> blocks(Size(width, height, withAlpha));
  const int rows = (height + kSide - 1) / kSide;
  const size_t rowSize = Size(width, kSide, withAlpha);
  // Bands of rows go to the workers: the loader's atlas alone would take the main thread some 20 ms.
  constexpr int kRowsABand = 8;
  Workers::ForEach((rows + kRowsABand - 1) / kRowsABand, [&](int band) {
    for (int row = band * kRowsABand; row < std::min(rows, (band + 1) * kRowsABand); ++row) {
      uint8_t* out = blocks.data() + rowSize * row;
      for (int left = 0; left < width; left += kSide) {
        Block block = ReadBlock(pixels, width, height, withAlpha ? 4 : 3, left, row * kSide);
        if (withAlpha) {
          WriteAlphas(block, out);
          out += 8;
        }
        WriteColors(block, out);
        out += 8;
      }
    }
  });
  return blocks;
}
