/*
 * Sorts the switched-on canvases into layers and draws a layer from back to front. A canvas
 * belongs to its camera's layer only while that camera is covered, and otherwise to the one over
 * all cameras. `Frame` gives the root placement from which the objects below take theirs.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/overlay.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_node.h"

namespace {

// Cameras that draw into a texture, or have the same depth, do not cover.
bool IsCovered(const Camera& camera) {
  return std::ranges::any_of(Camera::All(), [&](const Camera* other) {
    return !other->targetTexture && other->depth > camera.depth;
  });
}

}  // namespace

void Canvas::Describe(Type<Canvas>& type) {
  type.Field("sortingOrder", &Canvas::sortingOrder)
      .Field("referenceSize", &Canvas::referenceSize)
      .Field("camera", &Canvas::camera);
}

std::vector<Canvas*> Canvas::InLayer(const Camera* camera) {
  std::vector<Canvas*> layer;
  for (Canvas* canvas : switchedOn) {
    const Camera* own = canvas->camera.Get();
    // A destroyed camera is as good as one switched off.
    if (canvas->camera.Expired() || (own && !own->IsRunning())) continue;
    // The inner choice yields the canvas's layer, which is null for a canvas without a camera.
    if (camera == (own && IsCovered(*own) ? own : nullptr)) layer.push_back(canvas);
  }
  // Must be stable, to keep equals in the order they were switched on.
  std::ranges::stable_sort(layer, {}, &Canvas::sortingOrder);
  return layer;
}

void Canvas::Draw(const std::vector<Canvas*>& canvases, Overlay& overlay) {
  for (const UiNode& node : ListUiNodes(canvases, UiPurpose::Drawing)) {
    if (!node.IsInSight()) continue;
    overlay.SetClip(node.clip);
    for (UiGraphic* graphic : node.object->GetAll<UiGraphic>()) {
      const Color tint = node.tint * graphic->DrawnColor();
      if (graphic->IsRunning() && tint.a > 0) graphic->Draw(overlay, node.frame, tint);
    }
  }
}

UiFrame Canvas::Frame() const {
  const Vec2 pixels = Screen::Size();
  // On 1536 by 2732 pixels, a reference of 768 by 1024 gives a scale of 2 and a canvas of 768 by
  // 1366.
  const float scale = std::min(pixels.x / referenceSize.x, pixels.y / referenceSize.y);
  const Vec2 size = pixels / scale;
  const Transform placement{.position = Vec3(pixels / 2.F, 0), .scale = Vec3(scale)};
  return {{-size.x / 2, -size.y / 2, size.x, size.y}, placement.Matrix(), scale};
}
