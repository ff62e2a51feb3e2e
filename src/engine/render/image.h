#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/mapped_allocator.h"

/// A colour as four bytes, with straight (not premultiplied) alpha.
struct Color32 {
  /// The nearest bytes to `color`, clamped.
  static Color32 From(const Color& color);
  Color ToColor() const;
  bool operator==(const Color32&) const = default;

  /// Divides the colour by its alpha, for pixels that come from the GPU or from Cairo.
  Color32 Unpremultiplied() const;

  uint8_t r = 0, g = 0, b = 0, a = 0;
};

/// The value of each format is its bytes per pixel.
enum class PixelFormat { Alpha = 1, Rgb = 3, Rgba = 4 };

/// A rectangle of whole pixels, from the bottom left.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
};

/// Pixels in memory: tightly packed rows from the bottom up, each from left to right.
class Image {
 public:
  /// No picture may be wider or taller than this.
  static constexpr int kMaxSide = 4096;

  Image() = default;
  Image(int width, int height, PixelFormat format = PixelFormat::Rgba, Color32 fill = {});
  // A copy takes one block copy: a vector with an allocator of its own would copy byte by byte.
  Image(const Image& other);
  Image& operator=(const Image& other) { return *this = Image(other); }
  Image(Image&&) = default;
  Image& operator=(Image&&) = default;
  ~Image() = default;

  /// Decodes a PNG or JPEG file. Empty when it is neither, is broken, or declares a side over `maxSide`;
  /// the size is checked before anything is allocated, so untrusted files are safe to pass. Any thread may
  /// decode.
  static std::optional<Image> Decode(std::string_view file, int maxSide = kMaxSide);
  /// The width and height that a PNG or JPEG file declares, read from its header alone; none when it
  /// declares none or a side over `maxSide`.
  static std::optional<std::pair<int, int>> DeclaredSize(std::string_view file, int maxSide = kMaxSide);
  std::string EncodePng() const;

  int Width() const { return width; }
  int Height() const { return height; }
  PixelFormat Format() const { return format; }
  bool IsEmpty() const { return bytes.empty(); }
  std::span<uint8_t> Bytes() { return bytes; }
  std::span<const uint8_t> Bytes() const { return bytes; }
  std::span<uint8_t> Row(int y) { return Bytes().subspan(Offset(0, y), Offset(width, 0)); }
  std::span<const uint8_t> Row(int y) const { return Bytes().subspan(Offset(0, y), Offset(width, 0)); }

  /// The pixel must be inside. An alpha-only image reads as white, an RGB one as opaque.
  Color32 Pixel(int x, int y) const;
  void SetPixel(int x, int y, Color32 color);
  void Fill(Color32 color);
  Image Converted(PixelFormat newFormat) const;

 private:
  Image(int width, int height, PixelFormat format, MappedAllocator<uint8_t> storage);
  static std::optional<Image> DecodePng(std::string_view file);
  static std::optional<Image> DecodeJpeg(std::string_view file);
  size_t Offset(int x, int y) const { return (size_t(y) * width + x) * size_t(format); }

  int width = 0;
  int height = 0;
  PixelFormat format = PixelFormat::Rgba;
  std::vector<uint8_t, MappedAllocator<uint8_t>> bytes;
};
