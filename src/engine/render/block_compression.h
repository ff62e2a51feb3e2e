#pragma once

#include <cstdint>
#include <span>
#include <vector>

/// The S3 block formats, which keep a 4x4 block of pixels in 8 bytes (opaque) or 16 (with alpha): an eighth
/// or a quarter of what the driver keeps for the same pixels uncompressed. Private to this folder.
namespace BlockCompression {

/// Compresses tightly packed pixels of 3 bytes (opaque) or 4 (premultiplied alpha), rows from the bottom up,
/// into blocks in the same order. Pixels past the edge repeat the last row and column.
std::vector<uint8_t> Compress(std::span<const uint8_t> pixels, int width, int height, bool withAlpha);

}  // namespace BlockCompression
