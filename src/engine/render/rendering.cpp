#include "engine/render/rendering.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/overlay.h"
#include "engine/render/render_texture.h"
#include "engine/render/screen_target.h"
#include "engine/render/texture.h"

namespace {

constexpr Color kSideBarColor = Color::FromBytes(0x3d, 0x2f, 0x3a);

void ClearTo(Color color) {
  glClearColor(color.r, color.g, color.b, color.a);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

Overlay& TheOverlay() {
  static Overlay overlay;
  return overlay;
}

void DrawCameras() {
  // An OnPostRender handler may disable or destroy a camera further on.
  const std::vector<Camera*> all = Camera::All();
  const std::vector<Ref<Camera>> cameras(all.begin(), all.end());

  const auto first = std::ranges::find_if(all, [](const Camera* camera) { return !camera->targetTexture; });
  if (first == all.end() || (*first)->clear != ClearMode::Color) {
    ScreenTarget::Current().BindForDrawing();
    ClearTo(kBlack);
  }
  for (const Ref<Camera>& camera : cameras) {
    if (camera) camera->Render();
    if (!camera || camera->targetTexture) continue;
    Rendering::OnCameraOverlay.Raise(TheOverlay(), *camera);
    TheOverlay().SetClip(std::nullopt);
  }
}

void DrawOverlay() {
  ScreenTarget::Current().BindForOverlay();
  Rendering::OnOverlay.Raise(TheOverlay());
  TheOverlay().SetClip(std::nullopt);
}

}  // namespace

void Rendering::SetContextSource(std::function<void()> makeCurrent) {
  Gpu::SetContextSource(std::move(makeCurrent));
}

void Rendering::DrawFrame() {
  Gpu::Prepare();
  Texture::UploadWaiting();
  DrawCameras();
  if (Gpu::IsSoftware()) ScreenTarget::Current().SmoothEdges();
  DrawOverlay();
  glFinish();  // so that a frame's cost falls in that frame, with or without a window
}

void Rendering::Present(const Rect& windowArea) {
  Gpu::Prepare();
  RenderTexture& frame = ScreenTarget::Current();
  frame.BindForReading();
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  ClearTo(kSideBarColor);
  const glm::ivec2 from = glm::round(windowArea.Min());
  const glm::ivec2 to = from + glm::ivec2(glm::round(windowArea.Size()));
  glBlitFramebuffer(0, 0, frame.Width(), frame.Height(), from.x, from.y, to.x, to.y, GL_COLOR_BUFFER_BIT,
                    Vec2(to - from) == frame.Size() ? GL_NEAREST : GL_LINEAR);
}

void Rendering::Finish() { glFinish(); }

Image Rendering::Capture() { return ScreenTarget::Current().ReadPixels(PixelFormat::Rgb); }
