#include "engine/render/image.h"

#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "engine/core/math.h"

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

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

uint32_t SurfaceFormat(PixelFormat format) {
  return format == PixelFormat::Rgb ? SDL_PIXELFORMAT_RGB24 : SDL_PIXELFORMAT_RGBA32;
}

/// Surfaces keep their rows from the top down.
uint8_t* SurfaceRow(const SDL_Surface& surface, int y) {
  return static_cast<uint8_t*>(surface.pixels) + size_t(surface.h - 1 - y) * surface.pitch;
}

/// Runs `save(surface, stream)` on a copy of the image and gives what it wrote.
std::string Encode(const Image& image, auto save) {
  const Surface surface(
      SDL_CreateRGBSurfaceWithFormat(0, image.Width(), image.Height(), 0, SurfaceFormat(image.Format())),
      SDL_FreeSurface);
  if (!surface || image.IsEmpty()) return {};
  for (int y = 0; y < image.Height(); ++y) std::ranges::copy(image.Row(y), SurfaceRow(*surface, y));

  std::string file;
  SDL_RWops stream{};
  stream.hidden.unknown.data1 = &file;
  stream.seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
  stream.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)
        ->append(static_cast<const char*>(data), size * count);
    return count;
  };
  return save(surface.get(), &stream) == 0 ? file : std::string();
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
  // The decoders set themselves up on first use, which is safe on one thread at a time only.
  [[maybe_unused]] static const int ready = IMG_Init(IMG_INIT_JPG);

  const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
      SDL_RWFromConstMem(file.data(), int(file.size())), SDL_RWclose);
  const Surface decoded(IMG_LoadJPG_RW(stream.get()), SDL_FreeSurface);
  if (!decoded) return {};

  // Most are decoded on a worker, and freed on the main thread once they are on the GPU.
  Image image(decoded->w, decoded->h, PixelFormat::Rgb, MappedAllocator<uint8_t>(true));
  const Surface converted(SDL_ConvertSurfaceFormat(decoded.get(), SurfaceFormat(image.format), 0),
                          SDL_FreeSurface);
  if (!converted) return {};
  for (int y = 0; y < image.height; ++y) {
    std::memcpy(image.Row(y).data(), SurfaceRow(*converted, y), image.Row(y).size());
  }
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

std::string Image::EncodeJpeg(int quality) const {
  return Encode(Converted(PixelFormat::Rgb), [=](SDL_Surface* surface, SDL_RWops* out) {
    return IMG_SaveJPG_RW(surface, out, 0, quality);
  });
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
