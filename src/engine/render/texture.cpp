#include "engine/render/texture.h"

#include <GLES3/gl3.h>
// It needs the types that gl3.h defines.
#include <GLES2/gl2ext.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <map>
#include <set>
#include <span>
#include <stdexcept>
#include <tuple>

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/io/reading_ahead.h"
#include "engine/io/resources.h"
#include "engine/render/block_compression.h"
#include "engine/render/render_texture.h"

namespace {

int liveCount = 0;
/// Those whose pixels have changed since they last went to the GPU. Never destroyed, for textures may be
/// held by other class-wide state.
std::set<Texture*>& Waiting() {
  static auto* const waiting = new std::set<Texture*>;
  return *waiting;
}

/// The pictures being decoded ahead, by file, until their `Load`. A broken one is decoded as none.
ReadingAhead<std::optional<Image>> ahead;

constexpr std::string_view kPictureFiles[] = {"png", "jpg"};

/// None when the resource is absent, and an empty picture when it is broken.
std::optional<std::optional<Image>> ReadPicture(const std::string& file) {
  if (auto picture = ahead.Take(file)) return picture;
  const auto bytes = Resources::ReadBytes(file);
  if (!bytes) return std::nullopt;
  return Image::Decode(*bytes);
}

TextureOptions LoadOptions(std::string_view name) {
  const auto file = Resources::ReadData(fmt::format("{}.texture.json", name));
  if (!file) return {.mipmaps = true};
  const Data data = file->Root();
  data.AllowOnly({"wrap", "filter", "mipmaps", "readable", "screenHeight", "decodeWhenDrawn", "compressed"});
  return {data.Get("wrap", TextureWrap::Clamp),
          data.Get("filter", TextureFilter::Linear),
          data.Get("mipmaps", true),
          data.Get("readable", false),
          data.Get("screenHeight", 0),
          data.Get("decodeWhenDrawn", false),
          data.Get("compressed", false)};
}

PixelRect Union(const PixelRect& a, const PixelRect& b) {
  const int x = std::min(a.x, b.x);
  const int y = std::min(a.y, b.y);
  return {x, y, std::max(a.x + a.width, b.x + b.width) - x, std::max(a.y + a.height, b.y + b.height) - y};
}

bool IsEmpty(const PixelRect& area) { return area.width <= 0 || area.height <= 0; }

/// Whether the part is as the GPU keeps it already: without a pixel that is partly clear.
bool NeedsNoPremultiplying(const Image& image, const PixelRect& area) {
  if (image.Format() != PixelFormat::Rgba) return true;
  uint32_t all = ~0U;
  for (int y = area.y; y < area.y + area.height; ++y) {
    const uint8_t* row = image.Row(y).data() + 4 * area.x;
    for (int x = 0; x < area.width; ++x) {
      uint32_t pixel;
      std::memcpy(&pixel, row + 4 * x, 4);
      all &= pixel;
    }
  }
  return all >> 24 == 255;
}

/// Colours as the GPU keeps them, in place. Filtering premultiplied colours leaves no dark fringes.
void Premultiply(std::span<uint8_t> bytes, PixelFormat format) {
  if (format != PixelFormat::Rgba) return;
  for (size_t i = 0; i < bytes.size(); i += 4) {
    const int alpha = bytes[i + 3];
    if (alpha == 255) continue;
    for (size_t channel = i; channel < i + 3; ++channel)
      bytes[channel] = uint8_t((bytes[channel] * alpha + 127) / 255);
  }
}

/// A part of the image as the GPU keeps it.
std::vector<uint8_t> PremultipliedPart(const Image& image, const PixelRect& area) {
  const size_t pixelSize = size_t(image.Format());
  std::vector<uint8_t> bytes;
  bytes.reserve(pixelSize * area.width * area.height);
  for (int y = area.y; y < area.y + area.height; ++y) {
    const auto row = image.Row(y).subspan(area.x * pixelSize, area.width * pixelSize);
    bytes.insert(bytes.end(), row.begin(), row.end());
  }
  Premultiply(bytes, image.Format());
  return bytes;
}

/// A mipmap level: premultiplied, tightly packed pixels, in `held` or, for the whole picture, where they lie.
struct Level {
  int width;
  int height;
  std::span<const uint8_t> bytes;
  std::vector<uint8_t> held;
};

/// Each pixel is the mean of a 2x2 block, as the GPU's own mipmaps are. A software GPU draws those, which
/// takes it many times longer.
Level Halved(const Level& level, size_t pixelSize) {
  Level half{std::max(level.width / 2, 1), std::max(level.height / 2, 1), {}, {}};
  half.held.resize(pixelSize * half.width * half.height);
  half.bytes = half.held;
  const size_t stride = pixelSize * level.width;
  uint8_t* out = half.held.data();
  for (int y = 0; y < half.height; ++y) {
    const uint8_t* top = level.bytes.data() + stride * std::min(2 * y, level.height - 1);
    const uint8_t* bottom = level.bytes.data() + stride * std::min(2 * y + 1, level.height - 1);
    for (int x = 0; x < half.width; ++x) {
      const size_t left = pixelSize * std::min(2 * x, level.width - 1);
      const size_t right = pixelSize * std::min(2 * x + 1, level.width - 1);
      for (size_t channel = 0; channel < pixelSize; ++channel) {
        const int sum =
            top[left + channel] + top[right + channel] + bottom[left + channel] + bottom[right + channel];
        *out++ = uint8_t((sum + 2) / 4);
      }
    }
  }
  return half;
}

/// Each level left out halves the picture, which is right while the screen is no taller than the half.
int LevelsLeftOut(const TextureOptions& options) {
  if (Screen::Height() <= 0) return 0;
  int levels = 0;
  while (options.screenHeight >> (levels + 1) >= Screen::Height()) ++levels;
  return levels;
}

GLenum StorageFormat(PixelFormat format, bool inBlocks) {
  if (format == PixelFormat::Alpha) return GL_R8;
  if (inBlocks)
    return format == PixelFormat::Rgb ? GL_COMPRESSED_RGB_S3TC_DXT1_EXT : GL_COMPRESSED_RGBA_S3TC_DXT5_EXT;
  return format == PixelFormat::Rgb ? GL_RGB8 : GL_RGBA8;
}

GLenum GlFormat(PixelFormat format) {
  if (format == PixelFormat::Alpha) return GL_RED;
  return format == PixelFormat::Rgb ? GL_RGB : GL_RGBA;
}

void SendLevel(int number, const Level& level, PixelFormat format, bool inBlocks) {
  if (inBlocks) {
    const std::vector<uint8_t> blocks =
        BlockCompression::Compress(level.bytes, level.width, level.height, format == PixelFormat::Rgba);
    glCompressedTexSubImage2D(GL_TEXTURE_2D, number, 0, 0, level.width, level.height,
                              StorageFormat(format, true), GLsizei(blocks.size()), blocks.data());
  } else {
    glTexSubImage2D(GL_TEXTURE_2D, number, 0, 0, level.width, level.height, GlFormat(format),
                    GL_UNSIGNED_BYTE, level.bytes.data());
  }
}

}  // namespace

Texture::Texture(int width, int height) : width(width), height(height) { ++liveCount; }

Texture::Texture(Image image, const TextureOptions& options) : Texture(0, 0) {
  this->options = options;
  SetImage(std::move(image));
  levelsLeftOut = LevelsLeftOut(options);
}

Texture::~Texture() {
  --liveCount;
  Waiting().erase(this);
}

std::shared_ptr<Texture> Texture::Load(std::string_view name) {
  const TextureOptions options = LoadOptions(name);
  const auto broken = [] {
    return ContentError("not a PNG or JPEG picture of at most {} pixels a side", Image::kMaxSide);
  };
  const std::string_view fileName = name.substr(name.rfind('/') + 1);
  if (options.decodeWhenDrawn && !options.readable) {
    for (const std::string_view extension : kPictureFiles) {
      const std::string path = fmt::format("{}.{}", name, extension);
      // One that is read ahead is decoded already, and taken as it is.
      if (ahead.IsReading(path)) break;
      auto file = Resources::ReadBytes(path);
      if (!file) continue;
      const auto size = Image::DeclaredSize(*file);
      if (!size) throw broken();
      auto texture = std::shared_ptr<Texture>(new Texture(size->first, size->second));
      texture->options = options;
      texture->levelsLeftOut = LevelsLeftOut(options);
      texture->undecoded = std::move(*file);
      texture->name = fileName;
      return texture;
    }
  }
  for (const std::string_view extension : kPictureFiles) {
    auto picture = ReadPicture(fmt::format("{}.{}", name, extension));
    if (!picture) continue;
    auto& image = *picture;
    if (!image) throw broken();
    auto texture = std::make_shared<Texture>(std::move(*image), options);
    texture->name = fileName;
    return texture;
  }
  if (Resources::PathOf(fmt::format("{}.target.json", name))) return Resources::Load<RenderTexture>(name);
  return nullptr;
}

void Texture::ReadAhead(std::string_view name) {
  for (const std::string_view extension : kPictureFiles) {
    if (ahead.Start(fmt::format("{}.{}", name, extension),
                    [](std::string_view bytes) { return Image::Decode(bytes); })) {
      return;
    }
  }
}

const std::shared_ptr<Texture>& Texture::White() {
  static const auto white = std::make_shared<Texture>(Image(1, 1, PixelFormat::Rgba, Color32::From(kWhite)));
  return white;
}

int Texture::LiveCount() { return liveCount; }

const std::shared_ptr<Texture>& Texture::StandIn() const {
  return StandIn(storage.value_or(pixels.Format()), options, std::max(width >> levelsLeftOut, 1),
                 std::max(height >> levelsLeftOut, 1));
}

const std::shared_ptr<Texture>& Texture::StandIn(PixelFormat format, const TextureOptions& options, int width,
                                                 int height) {
  const auto side = [](int length) { return std::has_single_bit(unsigned(length)) ? 4 : 3; };
  const auto kind = std::tuple(format, options.wrap, options.filter, options.mipmaps, options.compressed,
                               side(width), side(height));
  static std::map<decltype(kind), std::shared_ptr<Texture>> standIns;
  std::shared_ptr<Texture>& standIn = standIns[kind];
  if (!standIn) {
    standIn = std::make_shared<Texture>(Image(side(width), side(height), format),
                                        TextureOptions{.wrap = options.wrap,
                                                       .filter = options.filter,
                                                       .mipmaps = options.mipmaps,
                                                       .compressed = options.compressed});
  }
  return standIn;
}

void Texture::MakeUnreadable() {
  options.readable = false;
  if (IsEmpty(pending)) pixels = {};
}

Image& Texture::Pixels() {
  if (!options.readable) throw std::logic_error(fmt::format("The texture \"{}\" is not readable", name));
  return pixels;
}

void Texture::Apply(const PixelRect& changed) {
  PixelRect inside{std::max(changed.x, 0), std::max(changed.y, 0)};
  inside.width = std::min(changed.x + changed.width, pixels.Width()) - inside.x;
  inside.height = std::min(changed.y + changed.height, pixels.Height()) - inside.y;
  if (IsEmpty(inside)) return;
  pending = IsEmpty(pending) ? inside : Union(pending, inside);
  Waiting().insert(this);
}

void Texture::SetImage(Image image) {
  // The GPU's storage is made once for a size and format: another needs a new texture. A new picture
  // comes with all its levels.
  if (storage && (image.Width() != width || image.Height() != height || image.Format() != *storage ||
                  levelsLeftOut > 0)) {
    gpuTexture.Release();
    storage.reset();
    sampling.reset();
  }
  levelsLeftOut = 0;
  undecoded.clear();  // it would otherwise replace this picture when first drawn
  pixels = std::move(image);
  width = pixels.Width();
  height = pixels.Height();
  pending = {0, 0, width, height};
  Waiting().insert(this);
}

void Texture::UploadWaiting() {
  for (Texture* texture : std::exchange(Waiting(), {})) {
    glBindTexture(GL_TEXTURE_2D, texture->gpuTexture.Id());
    texture->SendPixels();
  }
}

void Texture::Bind(int unit, TextureWrap wrap) {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, gpuTexture.Id());
  SendPixels();
  if (sampling != std::pair(wrap, options.filter)) SetSampling(wrap);
}

void Texture::SendPixels() {
  if (!undecoded.empty()) Decode();
  if (!storage) Allocate();
  if (!IsEmpty(pending)) Upload();
  Waiting().erase(this);
}

void Texture::Decode() {
  auto image = Image::Decode(std::exchange(undecoded, {}));
  if (!image || image->Width() != width || image->Height() != height) {
    // Its header was sound when it was loaded: it stays clear.
    Log::Error("The picture \"{}\" cannot be decoded", name);
    image = Image(width, height);
  }
  pixels = std::move(*image);
  pending = {0, 0, width, height};
}

void Texture::Allocate() {
  // All levels at once: made one by one, they cost the driver a second allocation.
  const int levelWidth = std::max(width >> levelsLeftOut, 1);
  const int levelHeight = std::max(height >> levelsLeftOut, 1);
  const int levels = options.mipmaps ? std::bit_width(unsigned(std::max(levelWidth, levelHeight))) : 1;
  inBlocks = options.compressed && pixels.Format() != PixelFormat::Alpha && Gpu::HasBlockFormats();
  glTexStorage2D(GL_TEXTURE_2D, levels, StorageFormat(pixels.Format(), inBlocks), levelWidth, levelHeight);
  const bool alphaOnly = pixels.Format() == PixelFormat::Alpha;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, alphaOnly ? GL_RED : GL_GREEN);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, alphaOnly ? GL_RED : GL_BLUE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, alphaOnly ? GL_RED : GL_ALPHA);
  storage = pixels.Format();
}

void Texture::Upload() {
  const PixelFormat pixelFormat = pixels.Format();
  const GLenum format = GlFormat(pixelFormat);
  const size_t pixelSize = size_t(pixelFormat);
  const bool asItIs = !options.mipmaps && !inBlocks && levelsLeftOut == 0;
  // Every level follows from the whole picture, and so does every block and every halving.
  const PixelRect sent = asItIs ? pending : PixelRect{0, 0, width, height};
  // A picture that is not kept is premultiplied where it lies, sparing a copy: up to 10 MB at a load.
  if (!options.readable) {
    for (int y = sent.y; y < sent.y + sent.height; ++y)
      Premultiply(pixels.Row(y).subspan(sent.x * pixelSize, sent.width * pixelSize), pixelFormat);
  }
  const bool premultiplied = !options.readable || NeedsNoPremultiplying(pixels, sent);
  if (asItIs && premultiplied) {
    // Read in place, which spares a copy of each picture of a video.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, pixels.Width());
    glTexSubImage2D(GL_TEXTURE_2D, 0, sent.x, sent.y, sent.width, sent.height, format, GL_UNSIGNED_BYTE,
                    pixels.Row(sent.y).data() + pixelSize * sent.x);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  } else if (asItIs) {
    const std::vector<uint8_t> changed = PremultipliedPart(pixels, sent);
    glTexSubImage2D(GL_TEXTURE_2D, 0, sent.x, sent.y, sent.width, sent.height, format, GL_UNSIGNED_BYTE,
                    changed.data());
  } else {
    Level level{width, height, pixels.Bytes(), {}};
    if (!premultiplied) {
      level.held = PremultipliedPart(pixels, sent);
      level.bytes = level.held;
    }
    const auto halve = [&] {
      level = Halved(level, pixelSize);
      if (!options.readable) pixels = {};
    };
    for (int left = 0; left < levelsLeftOut; ++left) halve();
    for (int number = 0;; ++number) {
      SendLevel(number, level, pixelFormat, inBlocks);
      if (!options.mipmaps || (level.width == 1 && level.height == 1)) break;
      halve();
    }
  }
  pending = {};
  if (!options.readable) pixels = {};
}

void Texture::SetSampling(TextureWrap wrap) {
  const bool smooth = options.filter == TextureFilter::Linear;
  const GLint magnify = smooth ? GL_LINEAR : GL_NEAREST;
  const GLint edge = wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  smooth && options.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : magnify);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, edge);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, edge);
  sampling = {wrap, options.filter};
}
