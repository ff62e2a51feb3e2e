#include "engine/render/edge_smoother.h"

#include <algorithm>
#include <cstring>

#include "engine/render/image.h"

// The loops over all pixels are written for the compiler to vectorise, hence the local pointers and bounds.

namespace {

/// The least difference in brightness, of 255, that counts as an edge.
constexpr uint8_t kContrast = 12;
constexpr int kLongestFleck = 2;

void MeasureBrightness(const uint8_t* pixels, uint8_t* brightness, int count) {
  for (int i = 0; i < count; ++i) {
    uint32_t pixel;
    std::memcpy(&pixel, pixels + 4 * i, 4);
    brightness[i] = uint8_t(((pixel & 255) + 2 * (pixel >> 8 & 255) + (pixel >> 16 & 255)) / 4);
  }
}

void Blend(uint8_t* pixel, const uint8_t* other, float share) {
  const int weight = int(share * 256);
  for (int i = 0; i < 3; ++i) pixel[i] = uint8_t(pixel[i] + (((other[i] - pixel[i]) * weight + 128) >> 8));
}

}  // namespace

void EdgeSmoother::Smooth(Image& image) {
  width = image.Width();
  if (std::min(width, image.Height()) < 3) return;
  brightness.resize(size_t(width) * image.Height());
  edges.resize(brightness.size());
  uint8_t* pixels = image.Bytes().data();
  MeasureBrightness(pixels, brightness.data(), int(brightness.size()));
  for (const auto& [along, across] : {std::pair(1, width), std::pair(width, 1)}) {
    FindEdges(across);
    SmoothEdges(pixels, along, across);
  }
}

void EdgeSmoother::FindEdges(int across) {
  const uint8_t* here = brightness.data();
  const uint8_t* beyond = here + across;
  int8_t* edge = edges.data();
  const int lastRow = int(edges.size()) - width;
  for (int i = width; i < lastRow; ++i) {
    const uint8_t brighter = std::max(here[i], beyond[i]);
    edge[i] =
        int8_t((uint8_t(brighter - here[i]) >= kContrast) - (uint8_t(brighter - beyond[i]) >= kContrast));
  }
  for (int row = width; row < lastRow; row += width) edge[row] = edge[row + width - 1] = 0;
  std::fill_n(edge, width, 0);
  std::fill_n(edge + lastRow, width, 0);
}

void EdgeSmoother::SmoothEdges(uint8_t* pixels, int along, int across) const {
  const int8_t* edge = edges.data();
  const int lastRow = int(edges.size()) - width;
  constexpr int kBlock = 8;
  for (int block = width; block < lastRow; block += kBlock) {
    // Most of a picture has no edge, or the same as the pixels before it.
    const int end = std::min(block + kBlock, lastRow);
    if (end - block == kBlock && std::memcmp(edge + block, edge + block - along, kBlock) == 0) continue;
    for (int first = block; first < end; ++first) {
      if (edge[first] == 0 || edge[first] == edge[first - along]) continue;
      int length = 1;
      while (edge[first + length * along] == edge[first]) ++length;
      if (length <= kLongestFleck) SoftenFleck(pixels, first, along, across, length);
      SmoothStep(pixels, first, along, across, length);
      SmoothStep(pixels, first + (length - 1) * along, -along, across, length);
    }
  }
}

/// Where a run of edge goes on one row higher or lower past its `end`, the true edge is a slope from half a
/// pixel off at that end to level at the run's middle.
void EdgeSmoother::SmoothStep(uint8_t* pixels, int end, int inwards, int across, int length) const {
  const auto goesOn = [&](int side) {
    return edges[end - inwards + side] == edges[end] && edges[end + side] != edges[end];
  };
  const bool up = goesOn(across);
  if (up == goesOn(-across)) return;

  const int covered = up ? end + across : end;
  const int covering = up ? end : end + across;
  const float steepness = 1.F / float(length);
  for (int i = 0; 2 * i < length; ++i) {
    const bool isMiddle = 2 * i + 1 == length;
    const float area = isMiddle ? steepness / 8 : 0.5F - (float(i) + 0.5F) * steepness;
    Blend(pixels + 4 * (covered + i * inwards), pixels + 4 * (covering + i * inwards), area);
  }
}

/// A line thinner than a pixel is drawn as separate flecks, each with an edge on both sides. Spreading them
/// into their neighbours gives them back the faintness that the line should have.
void EdgeSmoother::SoftenFleck(uint8_t* pixels, int first, int along, int across, int length) const {
  for (int i = first; i < first + length * along; i += along) {
    if (edges[i - across] != -edges[i]) continue;
    uint8_t* fleck = pixels + 4 * i;
    for (const int side : {-across, across}) {
      Blend(fleck + 4 * side, fleck, 0.1F);
      Blend(fleck, fleck + 4 * side, 0.2F);
    }
  }
}
