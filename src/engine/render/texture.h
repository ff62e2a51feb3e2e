#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/enum_names.h"
#include "engine/render/gpu.h"
#include "engine/render/image.h"

BOOST_DEFINE_ENUM_CLASS(TextureWrap, Clamp, Repeat)
BOOST_DEFINE_ENUM_CLASS(TextureFilter, Nearest, Linear)

struct TextureOptions {
  TextureWrap wrap = TextureWrap::Clamp;
  TextureFilter filter = TextureFilter::Linear;
  bool mipmaps = false;
  /// Keeps the pixels in memory after they have gone to the GPU.
  bool readable = false;
  /// The height of the screen on which one of the picture's pixels covers one of the screen's, if it is
  /// drawn for one. A screen half as tall or less never samples the finest level, so the GPU is given
  /// only the levels it does: without mipmaps, the picture halved as often as it fits.
  int screenHeight = 0;
  /// Keeps the file, and decodes it when the picture is first drawn: for one that is seldom shown, such as
  /// a fallback, whose decoding would hold up the frame in which it is loaded.
  bool decodeWhenDrawn = false;
  /// Has the GPU keep the colours in blocks of 4x4 pixels, where it can: an eighth of the memory for an
  /// opaque picture and a quarter for one with alpha. Fine lines and smooth shades come out a little rough,
  /// so it suits pictures that are not seen up close, and a software GPU takes longer to sample them.
  bool compressed = false;
};

/// A picture to draw with. It goes to the GPU before the next frame is drawn, so making one needs no GL
/// context. Shaders see its colours premultiplied by alpha, and an alpha-only texture as white.
class Texture {
 public:
  explicit Texture(Image image, const TextureOptions& options = {});
  Texture(const Texture&) = delete;
  virtual ~Texture();

  /// The resource NAME.png or NAME.jpg, with mipmaps. NAME.texture.json beside it may set the options.
  /// The name may also be that of a `RenderTexture`.
  static std::shared_ptr<Texture> Load(std::string_view name);
  /// Begins decoding the picture on a worker, so that its `Load` soon after has little left to do. Each one
  /// read ahead must be loaded.
  static void ReadAhead(std::string_view name);
  /// One white pixel.
  static const std::shared_ptr<Texture>& White();
  static int LiveCount();

  /// For a resource, its file name without folder or extension.
  const std::string& Name() const { return name; }
  void SetName(std::string value) { name = std::move(value); }

  int Width() const { return width; }
  int Height() const { return height; }
  Vec2 Size() const { return Vec2(width, height); }

  const TextureOptions& Options() const { return options; }

  bool IsReadable() const { return options.readable; }
  /// A picture decoded when first drawn that has not been drawn yet.
  bool WaitsToBeDecoded() const { return !undecoded.empty(); }
  /// A texture of a few pixels that a driver samples with the same code as this one: of the same format and
  /// sampling, and with a side that is a power of two where this one's is. Drawing with it, instead of with
  /// this one, sends none of this one's pixels to the GPU.
  const std::shared_ptr<Texture>& StandIn() const;
  /// The same for a texture still to be made, of this format and options and with the size given to the GPU.
  static const std::shared_ptr<Texture>& StandIn(PixelFormat format, const TextureOptions& options, int width,
                                                 int height);
  void MakeUnreadable();
  /// The pixels of a readable texture. Changes to them show after `Apply`.
  Image& Pixels();
  void Apply() { Apply({0, 0, width, height}); }
  /// Sends only this part to the GPU, at the next draw.
  void Apply(const PixelRect& changed);
  /// Replaces the picture, its size and its format.
  void SetImage(Image image);

  /// Sends the changed pixels of every texture to the GPU. Before a frame's drawing has begun, a software
  /// GPU need not wait for it to finish.
  static void UploadWaiting();

  /// Makes this the texture of a GL texture unit, uploading what has changed.
  virtual void Bind(int unit, TextureWrap wrap);

 protected:
  /// A texture with no pixels in memory yet: for the GPU to fill, or for a picture decoded when drawn.
  Texture(int width, int height);
  unsigned GpuId() { return gpuTexture.Id(); }

 private:
  void SendPixels();
  void Decode();
  void Allocate();
  void Upload();
  void SetSampling(TextureWrap wrap);

  std::string name;
  int width;
  int height;
  TextureOptions options;
  Image pixels;
  PixelRect pending;
  /// The format of the GPU's storage, once it is made.
  std::optional<PixelFormat> storage;
  /// Whether that storage is in blocks.
  bool inBlocks = false;
  /// The finest mipmap levels, which this screen would not sample, that the GPU is not given.
  int levelsLeftOut = 0;
  /// The file of a picture decoded when it is first drawn, until then.
  std::string undecoded;
  std::optional<std::pair<TextureWrap, TextureFilter>> sampling;
  GpuObject gpuTexture{GpuObject::Kind::Texture};
};
