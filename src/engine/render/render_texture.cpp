/*
 * Keeps a picture in a texture, with a second, multisampled framebuffer in front of it when that
 * is asked for. The GL objects are made at the first use, most of them in Prepare. Drawing goes to
 * the samples and marks them unresolved; BindForReading, which reads, texture binds and overlays
 * pass through, blits them into the texture first. SmoothEdges and BindForOverlay change the
 * texture itself, so a later draw into the samples replaces their result at its next resolve.
 */
#include "engine/render/render_texture.h"

#include <GLES3/gl3.h>

#include "engine/io/resources.h"
#include "engine/render/edge_smoother.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace {

constexpr int kSamples = 4;
/// Binding here leaves the textures of a draw in progress alone.
constexpr int kSpareUnit = 15;

}  // namespace

RenderTexture::RenderTexture(int width, int height, bool multisampled)
    : Texture(width, height), multisampled(multisampled) {}

std::shared_ptr<RenderTexture> RenderTexture::Load(std::string_view name) {
  const auto file = Resources::ReadData(fmt::format("{}.target.json", name));
  return file ? Read(file->Root()) : nullptr;
}

std::shared_ptr<RenderTexture> RenderTexture::Read(const Data& data) {
  data.AllowOnly({"size", "multisampled"});
  const Vec2 size = data.Get<Vec2>("size");
  // Checked before the cast to int drops any fraction, so 0.5 is refused rather than becoming a
  // side of 0.
  if (glm::clamp(size, 1.F, float(Image::kMaxSide)) != size) {
    throw ContentError("\"size\" must be from 1 to {}", Image::kMaxSide);
  }
  return std::make_shared<RenderTexture>(int(size.x), int(size.y), data.Get("multisampled", false));
}

void RenderTexture::Fill(const Material& material) {
  Gpu::Prepare();
  // A picture that is only ever filled needs no depths, which would take as much memory as its colours.
  BindColors();
  // Depths left by an earlier BindForDrawing could hide what is drawn after the fill. glClear
  // obeys the depth mask, so that is turned on first.
  if (depth.Exists()) {
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  material.Draw({.mesh = &Mesh::WholeTarget()});
}

Image RenderTexture::ReadPixels(PixelFormat format) {
  Gpu::Prepare();
  BindForReading();
  Image image(Width(), Height());
  glReadPixels(0, 0, Width(), Height(), GL_RGBA, GL_UNSIGNED_BYTE, image.Bytes().data());
  // The stored colours are premultiplied by alpha. Only an RGBA result has them divided again:
  // (128, 128, 128, 128) becomes (255, 255, 255, 128).
  if (format != PixelFormat::Rgba) return image.Converted(format);
  for (int y = 0; y < Height(); ++y) {
    for (int x = 0; x < Width(); ++x) image.SetPixel(x, y, image.Pixel(x, y).Unpremultiplied());
  }
  return image;
}

void RenderTexture::SmoothEdges() {
  // Both keep their memory from frame to frame.
  static EdgeSmoother smoother;
  static Image image;
  if (image.Width() != Width() || image.Height() != Height()) image = Image(Width(), Height());

  BindForReading();
  glReadPixels(0, 0, Width(), Height(), GL_RGBA, GL_UNSIGNED_BYTE, image.Bytes().data());
  smoother.Smooth(image);
  Texture::Bind(kSpareUnit, Options().wrap);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, Width(), Height(), GL_RGBA, GL_UNSIGNED_BYTE, image.Bytes().data());
}

void RenderTexture::Bind(int unit, TextureWrap wrap) {
  BindForReading();
  Texture::Bind(unit, wrap);
}

void RenderTexture::BindForDrawing() {
  // This must come first: AttachStorage attaches to whichever framebuffer is bound for drawing.
  BindColors();
  // As floats: with 16 bits, outlines show differently in places, and a software rasteriser builds more code.
  if (!depth.Exists()) AttachStorage(depth, GL_DEPTH_COMPONENT32F, GL_DEPTH_ATTACHMENT);
}

void RenderTexture::BindColors() {
  // Prepare may bind framebuffers of its own, so the target is bound after it.
  Prepare();
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, (multisampled ? sampleFramebuffer : framebuffer).Id());
  glViewport(0, 0, Width(), Height());
  unresolved = multisampled;
}

void RenderTexture::BindForOverlay() {
  // Resolving first keeps a later read from blitting the samples over the overlay.
  BindForReading();
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer.Id());
  glViewport(0, 0, Width(), Height());
}

void RenderTexture::BindForReading() {
  if (unresolved || !framebuffer.Exists()) {
    // This may happen in the middle of drawing something else.
    GLint drawing = 0;
    // Prepare and the blit change the draw framebuffer, and a scissor would clip both the clears
    // and the blit, so the two states are saved here and put back below.
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawing);
    const bool clipping = glIsEnabled(GL_SCISSOR_TEST);
    glDisable(GL_SCISSOR_TEST);
    Prepare();
    if (unresolved) {
      glBindFramebuffer(GL_READ_FRAMEBUFFER, sampleFramebuffer.Id());
      glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer.Id());
      glBlitFramebuffer(0, 0, Width(), Height(), 0, 0, Width(), Height(), GL_COLOR_BUFFER_BIT, GL_NEAREST);
      unresolved = false;
    }
    if (clipping) glEnable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, drawing);
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Id());
}

void RenderTexture::Prepare() {
  if (framebuffer.Exists()) return;
  constexpr GLfloat kTransparent[4] = {};
  Texture::Bind(kSpareUnit, Options().wrap);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer.Id());
  glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, GpuId(), 0);
  // New storage holds undefined contents until it is cleared.
  glClearBufferfv(GL_COLOR, 0, kTransparent);
  if (multisampled) {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, sampleFramebuffer.Id());
    AttachStorage(samples, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    glClearBufferfv(GL_COLOR, 0, kTransparent);
  }
}

void RenderTexture::AttachStorage(GpuObject& renderbuffer, unsigned format, unsigned attachment) {
  glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer.Id());
  // The attachments of a framebuffer need equal sample counts, so depths follow the colours; 0
  // means plain storage.
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, multisampled ? kSamples : 0, format, Width(), Height());
  glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer.Id());
}
