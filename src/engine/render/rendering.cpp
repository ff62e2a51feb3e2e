#include "engine/render/rendering.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/overlay.h"
#include "engine/render/render_texture.h"
#include "engine/render/screen_overlay.h"
#include "engine/render/screen_target.h"
#include "engine/render/texture.h"

namespace {

void ClearTo(Color color) {
  glClearColor(color.r, color.g, color.b, color.a);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

std::optional<float> coverDepth;
size_t trianglesSent = 0;
// The hidden cameras seen so far, and whether each has had its one picture.
std::vector<std::pair<Ref<Camera>, bool>> seenUnderCover;

/// A camera new under the cover is drawn in the frame after, which spares the frame that made it.
bool HiddenUnderCover(Camera& camera) {
  if (!coverDepth || camera.targetTexture || camera.depth >= *coverDepth) return false;
  const auto seen =
      std::ranges::find(seenUnderCover, &camera, [](const auto& entry) { return entry.first.Get(); });
  if (seen == seenUnderCover.end()) {
    seenUnderCover.emplace_back(&camera, false);
    return true;
  }
  return std::exchange(seen->second, true);
}

/// Returns whether a camera drew anything on the screen.
bool DrawCameras() {
  // Kept as references: an OnPostRender handler may disable or destroy a camera further on.
  std::vector<Ref<Camera>> cameras;
  for (Camera* camera : Camera::All()) {
    if (!HiddenUnderCover(*camera)) cameras.emplace_back(camera);
  }

  const auto first =
      std::ranges::find_if(cameras, [](const Ref<Camera>& camera) { return !camera->targetTexture; });
  if (first == cameras.end() || (*first)->clear != ClearMode::Color) {
    ScreenTarget::Current().BindForDrawing();
    ClearTo(kBlack);
  }
  bool drewOnScreen = false;
  for (const Ref<Camera>& camera : cameras) {
    if (!camera) continue;
    const bool onScreen = !camera->targetTexture;
    drewOnScreen |= camera->Render() && onScreen;
    if (!camera || camera->targetTexture) continue;
    Rendering::OnCameraOverlay.Raise(ScreenOverlay(), *camera);
    ScreenOverlay().SetClip(std::nullopt);
  }
  return drewOnScreen;
}

void DrawOverlay() {
  ScreenTarget::Current().BindForOverlay();
  Rendering::OnOverlay.Raise(ScreenOverlay());
  ScreenOverlay().SetClip(std::nullopt);
}

}  // namespace

Overlay& ScreenOverlay() {
  static Overlay overlay;
  return overlay;
}

void Rendering::SetContextSource(std::function<void()> makeCurrent) {
  Gpu::SetContextSource(std::move(makeCurrent));
}

void Rendering::DrawFrame() {
  Gpu::Prepare();
  Texture::UploadWaiting();
  // Only meshes and sprites have hard edges: pictures and text come smooth.
  if (DrawCameras() && Gpu::IsSoftware()) ScreenTarget::Current().SmoothEdges();
  trianglesSent = DrawList::TakeTrianglesSent();
  DrawOverlay();
  glFinish();  // so that a frame's cost falls in that frame, with or without a window
}

void Rendering::Cover(float depth) { coverDepth = depth; }

void Rendering::Uncover() {
  coverDepth.reset();
  seenUnderCover.clear();
}

void Rendering::Present(const Rect& windowArea) {
  // Drawn, not blitted: a software GPU builds its blitting code afresh in every process, which held up the
  // first picture by 60 ms, while the code of a shader is kept from run to run. At the frame's own size each
  // pixel is read at its centre, so the copy is exact.
  static const Material copy = [] {
    Material material("shader/unlit");
    material.depthTest = material.depthWrite = false;
    material.cull = CullMode::None;
    return material;
  }();
  Gpu::Prepare();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  ClearTo(kSideBarColor);
  const glm::ivec2 from = glm::round(windowArea.Min());
  const glm::ivec2 size = glm::round(windowArea.Size());
  glViewport(from.x, from.y, size.x, size.y);
  copy.Draw({.mesh = &Mesh::WholeTarget(), .texture = &ScreenTarget::Current()});
}

void Rendering::Finish() { glFinish(); }

size_t Rendering::TrianglesSent() { return trianglesSent; }

Image Rendering::Capture() { return ScreenTarget::Current().ReadPixels(PixelFormat::Rgb); }
