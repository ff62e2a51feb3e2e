#pragma once

#include <cstdint>
#include <vector>

class Image;

/// Morphological anti-aliasing: finds the stair steps along hard edges in a finished picture, and blends each
/// step's pixels by how much of them the straight edge would have covered. Level edges, corners and edges
/// that are already soft stay as they are. Bands of the picture are smoothed on the workers at once; the
/// result does not depend on how many there are.
class EdgeSmoother {
 public:
  /// The image must be RGBA.
  void Smooth(Image& image);

 private:
  /// Rows, or columns, of the picture: first included, end excluded.
  struct Band {
    int first, end;
  };

  Band RowBand(int band) const;
  /// Finds the edges that run along those rows, and packs away those that run down their columns.
  void FindEdges(const uint8_t* pixels, Band rows);
  void UnpackColumnEdges(Band rows);
  /// Smooths the edges that run along rows (or down columns) and start in that band of them.
  void SmoothBand(uint8_t* pixels, bool alongRows, Band band) const;
  /// `along` and `across` are the index distances to the next pixel on an edge, and to the one on its other
  /// side. Only runs that start within the rows and columns given are smoothed.
  void SmoothEdges(uint8_t* pixels, int along, int across, Band rows, Band columns) const;
  void SmoothStep(uint8_t* pixels, int end, int inwards, int across, int length) const;
  void SoftenFleck(uint8_t* pixels, int first, int along, int across, int length) const;

  int width = 0, height = 0;
  /// Bytes a row of `columnEdges`.
  int packedRow = 0;
  /// One for each pixel: 1 or -1 where the pixel on the other side is much brighter or darker; 0 all round
  /// the border. Kept from frame to frame for its memory, as is `columnEdges`.
  std::vector<int8_t> edges;
  /// The edges between columns, four pixels a byte, from before any pixel changed.
  std::vector<uint8_t> columnEdges;
};
