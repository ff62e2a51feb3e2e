#include "engine/render/image.h"

#include <png.h>

// The JPEG library's header leans on these two without including them.
// clang-format off
#include <cstddef>
#include <cstdio>
#include <jpeglib.h>
// clang-format on

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstring>
#include <memory>

#include "engine/core/math.h"

namespace {

struct DeclaredSize {
  uint32_t width, height;
};

uint32_t BigEndian(std::string_view bytes) {
  uint32_t value = 0;
  for (char byte : bytes) value = value << 8 | uint8_t(byte);
  return value;
}

std::optional<DeclaredSize> PngSize(std::string_view file) {
  if (file.size() < 24 || !file.starts_with("\x89PNG\r\n\x1a\n") || file.substr(12, 4) != "IHDR") return {};
  return DeclaredSize{BigEndian(file.substr(16, 4)), BigEndian(file.substr(20, 4))};
}

/// Walks the segments up to the frame header. Stray bytes, which a decoder would skip to reach a header
/// other than the one read here, make the file invalid.
std::optional<DeclaredSize> JpegSize(std::string_view file) {
  if (!file.starts_with("\xff\xd8")) return {};
  for (size_t at = 2; at + 9 <= file.size() && file[at] == '\xff';) {
    const uint8_t marker = file[at + 1];
    const bool hasLength = marker >= 0xc0 && (marker < 0xd0 || marker > 0xd9);
    const bool startsFrame = (marker & 0xf0) == 0xc0 && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
    if (startsFrame)
      return DeclaredSize{BigEndian(file.substr(at + 7, 2)), BigEndian(file.substr(at + 5, 2))};
    if (!hasLength) break;
    at += marker == 0xff ? 1 : 2 + BigEndian(file.substr(at + 2, 2));
  }
  return {};
}

/// A decompression that a broken file leaves by a long jump, to where `setjmp(escape)` was called last.
struct Jpeg {
  Jpeg() {
    info.err = jpeg_std_error(&errors);
    errors.error_exit = [](j_common_ptr info) {
      std::longjmp(reinterpret_cast<Jpeg*>(info->err)->escape, 1);
    };
    errors.output_message = [](j_common_ptr) {};  // what it can read past is no one's concern
    jpeg_create_decompress(&info);
  }
  Jpeg(const Jpeg&) = delete;
  Jpeg& operator=(const Jpeg&) = delete;
  ~Jpeg() { jpeg_destroy_decompress(&info); }

  jpeg_error_mgr errors{};  // first, so that the library's pointer to it is one to the whole
  jpeg_decompress_struct info{};
  std::jmp_buf escape{};
};

// Between a setjmp and its long jump no object may need destroying, so each step below holds none.

bool StartJpeg(Jpeg& jpeg, std::string_view file) {
  if (setjmp(jpeg.escape)) return false;
  jpeg_mem_src(&jpeg.info, reinterpret_cast<const unsigned char*>(file.data()), file.size());
  jpeg_read_header(&jpeg.info, TRUE);
  if (std::max(jpeg.info.image_width, jpeg.info.image_height) > JDIMENSION(Image::kMaxSide)) return false;
  jpeg.info.out_color_space = JCS_RGB;  // grey pictures too
  jpeg_start_decompress(&jpeg.info);
  return true;
}

bool ReadJpegRows(Jpeg& jpeg, Image& image) {
  if (setjmp(jpeg.escape)) return false;
  while (jpeg.info.output_scanline < jpeg.info.output_height) {
    JSAMPROW row = image.Row(image.Height() - 1 - int(jpeg.info.output_scanline)).data();
    jpeg_read_scanlines(&jpeg.info, &row, 1);
  }
  jpeg_finish_decompress(&jpeg.info);
  return true;
}

}  // namespace

Color32 Color32::From(const Color& color) {
  const auto byte = [](float value) { return uint8_t(std::lround(Clamp01(value) * 255)); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Color Color32::ToColor() const { return Color::FromBytes(r, g, b, a); }

Color32 Color32::Unpremultiplied() const {
  if (a == 0 || a == 255) return *this;
  const auto divide = [this](int value) { return uint8_t(std::min(255, (value * 255 + a / 2) / a)); };
  return {divide(r), divide(g), divide(b), a};
}

Image::Image(int width, int height, PixelFormat format, Color32 fill)
    : Image(width, height, format, MappedAllocator<uint8_t>()) {
  if (fill != Color32{}) Fill(fill);
}

Image::Image(int width, int height, PixelFormat format, MappedAllocator<uint8_t> storage)
    : width(std::max(width, 0)),
      height(std::max(height, 0)),
      format(format),
      bytes(Offset(0, this->height), storage) {}

Image::Image(const Image& other) : Image(other.width, other.height, other.format) {
  std::memcpy(bytes.data(), other.bytes.data(), bytes.size());
}

std::optional<std::pair<int, int>> Image::DeclaredSize(std::string_view file, int maxSide) {
  auto size = PngSize(file);
  if (!size) size = JpegSize(file);
  if (!size || std::max(size->width, size->height) > uint32_t(maxSide)) return {};
  return std::pair(int(size->width), int(size->height));
}

std::optional<Image> Image::Decode(std::string_view file, int maxSide) {
  if (!DeclaredSize(file, maxSide)) return {};
  return PngSize(file) ? DecodePng(file) : DecodeJpeg(file);
}

/// Straight into the picture's own pages, from the bottom row up. A surface in between would stay in the
/// heap of the worker that decoded it, which keeps the largest it has ever freed.
std::optional<Image> Image::DecodePng(std::string_view file) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_memory(&png, file.data(), file.size()) == 0) return {};
  const std::unique_ptr<png_image, decltype(&png_image_free)> release(&png, png_image_free);
  const bool hasAlpha = (png.format & PNG_FORMAT_FLAG_ALPHA) != 0;
  png.format = hasAlpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
  // Sixteen bits a channel would otherwise be taken for linear light, and come out far too pale.
  png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
  Image image(int(png.width), int(png.height), hasAlpha ? PixelFormat::Rgba : PixelFormat::Rgb,
              MappedAllocator<uint8_t>(true));
  // A negative stride asks for the bottom row first.
  const auto stride = -png_int_32(PNG_IMAGE_ROW_STRIDE(png));
  if (png_image_finish_read(&png, nullptr, image.bytes.data(), stride, nullptr) == 0) return {};
  return image;
}

std::optional<Image> Image::DecodeJpeg(std::string_view file) {
  Jpeg jpeg;
  if (!StartJpeg(jpeg, file)) return {};
  // Most are decoded on a worker, and freed on the main thread once they are on the GPU.
  Image image(int(jpeg.info.output_width), int(jpeg.info.output_height), PixelFormat::Rgb,
              MappedAllocator<uint8_t>(true));
  if (!ReadJpegRows(jpeg, image)) return {};
  return image;
}

std::string Image::EncodePng() const {
  if (format == PixelFormat::Alpha) return Converted(PixelFormat::Rgba).EncodePng();
  if (IsEmpty()) return {};
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = width;
  png.height = height;
  png.format = format == PixelFormat::Rgba ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
  // Room for the largest file it could make, so that it is compressed once.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
  std::string file(size, '\0');
  const auto stride = -png_int_32(PNG_IMAGE_ROW_STRIDE(png));
  if (png_image_write_to_memory(&png, file.data(), &size, 0, bytes.data(), stride, nullptr) == 0) return {};
  file.resize(size);
  return file;
}

Color32 Image::Pixel(int x, int y) const {
  const uint8_t* pixel = &bytes[Offset(x, y)];
  if (format == PixelFormat::Alpha) return {255, 255, 255, pixel[0]};
  return {pixel[0], pixel[1], pixel[2], format == PixelFormat::Rgba ? pixel[3] : uint8_t(255)};
}

void Image::SetPixel(int x, int y, Color32 color) {
  uint8_t* pixel = &bytes[Offset(x, y)];
  if (format == PixelFormat::Alpha) {
    pixel[0] = color.a;
    return;
  }
  pixel[0] = color.r;
  pixel[1] = color.g;
  pixel[2] = color.b;
  if (format == PixelFormat::Rgba) pixel[3] = color.a;
}

void Image::Fill(Color32 color) {
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) SetPixel(x, y, color);
  }
}

Image Image::Converted(PixelFormat newFormat) const {
  if (newFormat == format) return *this;
  Image result(width, height, newFormat);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) result.SetPixel(x, y, Pixel(x, y));
  }
  return result;
}
