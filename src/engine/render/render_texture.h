#pragma once

#include "engine/render/texture.h"

class Material;

/// A texture that cameras draw into. It starts transparent.
class RenderTexture : public Texture {
 public:
  RenderTexture(int width, int height, bool multisampled = false);

  /// The resource NAME.target.json, which lets a camera and a material name the same target.
  static std::shared_ptr<RenderTexture> Load(std::string_view name);
  /// {"size": [512, 512], "multisampled": false}
  static std::shared_ptr<RenderTexture> Read(const Data& data);

  /// Draws `material` over the whole area, with texture coordinates from 0 to 1.
  void Fill(const Material& material);
  /// What has been drawn so far. Waits for the GPU.
  Image ReadPixels(PixelFormat format = PixelFormat::Rgba);

  /// Anti-aliases what has been drawn, on the CPU. Where GL itself runs on the CPU this is much cheaper than
  /// multisampling.
  void SmoothEdges();

  bool Multisampled() const { return multisampled; }

  void Bind(int unit, TextureWrap wrap) override;
  /// Sends GL's drawing here, over the whole area, with depths.
  void BindForDrawing();
  /// As `BindForDrawing`, but on top of the finished picture and without multisampling, which is much
  /// cheaper.
  void BindForOverlay();
  /// Makes the finished picture GL's source for reads and blits.
  void BindForReading();

 private:
  void Prepare();
  /// As `BindForDrawing`, without making depths.
  void BindColors();
  void AttachStorage(GpuObject& renderbuffer, unsigned format, unsigned attachment);

  bool multisampled;
  bool unresolved = false;
  GpuObject framebuffer{GpuObject::Kind::Framebuffer};
  GpuObject sampleFramebuffer{GpuObject::Kind::Framebuffer};
  GpuObject samples{GpuObject::Kind::Renderbuffer};
  GpuObject depth{GpuObject::Kind::Renderbuffer};
};
