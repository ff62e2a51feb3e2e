#include "engine/render/edge_smoother.h"

#include <algorithm>
#include <cstring>

#include "engine/core/workers.h"
#include "engine/render/image.h"

// The loops over all pixels are written for the compiler to vectorise, hence the local pointers and bounds.

namespace {

/// The least difference in brightness, of 255, that counts as an edge.
constexpr uint8_t kContrast = 12;
constexpr int kLongestFleck = 2;

// A run of edge changes pixels no further than one row (or column) beside its own, so bands two apart never
// meet: all even bands can be smoothed at once, then all odd ones. The bands' size is fixed, so that the
// picture comes out the same on any number of threads.
constexpr int kBandSize = 32;

void MeasureBrightness(const uint8_t* pixels, uint8_t* brightness, int count) {
  for (int i = 0; i < count; ++i) {
    uint32_t pixel;
    std::memcpy(&pixel, pixels + 4 * i, 4);
    brightness[i] = uint8_t(((pixel & 255) + 2 * (pixel >> 8 & 255) + (pixel >> 16 & 255)) / 4);
  }
}

/// 1 or -1 where `beyond` is much darker or brighter than `here`, else 0.
void CompareBrightness(const uint8_t* here, const uint8_t* beyond, int8_t* edge, int count) {
  for (int i = 0; i < count; ++i) {
    const uint8_t brighter = std::max(here[i], beyond[i]);
    edge[i] =
        int8_t((uint8_t(brighter - here[i]) >= kContrast) - (uint8_t(brighter - beyond[i]) >= kContrast));
  }
}

// The edges between columns wait, two bits each, while those between rows are smoothed.
constexpr int kPackedEdges = 4;

void Pack(const int8_t* edges, uint8_t* packed, int count) {
  const int whole = count / kPackedEdges;
  for (int i = 0; i < whole; ++i) {
    const int8_t* four = edges + i * kPackedEdges;
    packed[i] = uint8_t((four[0] & 3) | (four[1] & 3) << 2 | (four[2] & 3) << 4 | (four[3] & 3) << 6);
  }
  if (whole * kPackedEdges == count) return;
  packed[whole] = 0;
  for (int i = whole * kPackedEdges; i < count; ++i)
    packed[whole] |= uint8_t((edges[i] & 3) << 2 * (i % kPackedEdges));
}

/// 0, 1 and 3 stand for 0, 1 and -1.
int8_t Unpacked(unsigned bits) { return int8_t(int(bits & 1) - 2 * int(bits >> 1 & 1)); }

void Unpack(const uint8_t* packed, int8_t* edges, int count) {
  const int whole = count / kPackedEdges;
  for (int i = 0; i < whole; ++i) {
    for (int j = 0; j < kPackedEdges; ++j) edges[i * kPackedEdges + j] = Unpacked(packed[i] >> 2 * j);
  }
  for (int i = whole * kPackedEdges; i < count; ++i)
    edges[i] = Unpacked(packed[whole] >> 2 * (i % kPackedEdges));
}

void Blend(uint8_t* pixel, const uint8_t* other, float share) {
  const int weight = int(share * 256);
  for (int i = 0; i < 3; ++i) pixel[i] = uint8_t(pixel[i] + (((other[i] - pixel[i]) * weight + 128) >> 8));
}

}  // namespace

void EdgeSmoother::Smooth(Image& image) {
  width = image.Width();
  height = image.Height();
  if (std::min(width, height) < 3) return;
  edges.resize(size_t(width) * height);
  packedRow = (width + kPackedEdges - 1) / kPackedEdges;
  columnEdges.resize(size_t(packedRow) * height);
  uint8_t* pixels = image.Bytes().data();
  const int rowBands = (height + kBandSize - 1) / kBandSize;
  Workers::ForEach(rowBands, [&](int band) { FindEdges(pixels, RowBand(band)); });
  std::fill_n(edges.data(), width, 0);
  std::fill_n(edges.data() + edges.size() - width, width, 0);

  // Four rounds: even and odd bands of rows, then of columns, with the edges between columns put in place
  // between.
  for (int round = 0; round < 4; ++round) {
    if (round == 2) Workers::ForEach(rowBands, [&](int band) { UnpackColumnEdges(RowBand(band)); });
    const bool alongRows = round < 2;
    const int bands = ((alongRows ? height : width) + kBandSize - 1) / kBandSize;
    Workers::ForEach((bands + 1 - round % 2) / 2, [&](int i) {
      const int first = (2 * i + round % 2) * kBandSize;
      SmoothBand(pixels, alongRows, {first, first + kBandSize});
    });
  }
}

EdgeSmoother::Band EdgeSmoother::RowBand(int band) const {
  return {band * kBandSize, std::min((band + 1) * kBandSize, height)};
}

void EdgeSmoother::SmoothBand(uint8_t* pixels, bool alongRows, Band band) const {
  if (alongRows) {
    SmoothEdges(pixels, 1, width, band, {0, width});
  } else {
    SmoothEdges(pixels, width, 1, {0, height}, band);
  }
}

void EdgeSmoother::FindEdges(const uint8_t* pixels, Band rows) {
  // The brightness of a row and of the next; the border has no edges.
  std::vector<uint8_t> row(width), next(width);
  std::vector<int8_t> across(width);
  const int first = std::max(rows.first, 1);
  const int end = std::min(rows.end, height - 1);
  if (first < end) MeasureBrightness(pixels + size_t(4) * first * width, row.data(), width);
  for (int y = first; y < end; ++y) {
    MeasureBrightness(pixels + size_t(4) * (y + 1) * width, next.data(), width);
    int8_t* edge = edges.data() + size_t(y) * width;
    CompareBrightness(row.data(), next.data(), edge, width);
    edge[0] = edge[width - 1] = 0;

    CompareBrightness(row.data(), row.data() + 1, across.data(), width - 1);
    across[0] = across[width - 1] = 0;
    Pack(across.data(), columnEdges.data() + size_t(y) * packedRow, width);
    std::swap(row, next);
  }
}

void EdgeSmoother::UnpackColumnEdges(Band rows) {
  for (int y = std::max(rows.first, 1); y < std::min(rows.end, height - 1); ++y)
    Unpack(columnEdges.data() + size_t(y) * packedRow, edges.data() + size_t(y) * width, width);
}

void EdgeSmoother::SmoothEdges(uint8_t* pixels, int along, int across, Band rows, Band columns) const {
  const int8_t* edge = edges.data();
  constexpr int kBlock = 8;
  // The border has no edges.
  const int lastRow = std::min(rows.end, height - 1);
  columns.end = std::min(columns.end, width);
  for (int row = std::max(rows.first, 1); row < lastRow; ++row) {
    const int rowEnd = row * width + columns.end;
    for (int block = row * width + columns.first; block < rowEnd; block += kBlock) {
      // Most of a picture has no edge, or the same as the pixels before it.
      const int end = std::min(block + kBlock, rowEnd);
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
