#include "engine/render/draw_list.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <utility>

#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"

namespace {

size_t trianglesSent = 0;

/// Whether a box, grown by `margin`, lies wholly beyond one of the six planes of the view.
bool IsOutOfView(const Bounds& box, float margin, const Mat4& toClip) {
  const Mat4 rows = glm::transpose(toClip);
  const Vec4 center(box.Center(), 1);
  const Vec3 reach = box.Size() / 2.F + margin;
  for (int axis = 0; axis < 3; ++axis) {
    for (const Vec4& plane : {rows[3] + rows[axis], rows[3] - rows[axis]}) {
      if (glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), reach) < 0) return true;
    }
  }
  return false;
}

}  // namespace

bool DrawList::Draw(const Camera& camera, RenderTexture& target) {
  const Mat4 view = camera.ViewMatrix();
  const Mat4 projection = camera.ProjectionMatrix();
  const Quat rotation = camera.Object().Rotation();

  entries.clear();
  for (Renderer* renderer : Renderer::All()) {
    if (!camera.cullingMask.Contains(renderer->Object().layer) || renderer->Materials().empty()) continue;
    const Renderer::Shape shape = renderer->CurrentShape(rotation);
    if (shape.mesh)
      Add(*renderer, {shape.mesh, 0, view * shape.toWorld, projection, shape.tint.value_or(renderer->color),
                      shape.texture, camera.PixelSize().y});
  }
  std::ranges::sort(entries, {}, &Entry::order);

  // Putting a picture back is cheap only where the rasteriser's threads do it. What a camera that does not
  // clear depth draws depends on the depths that others left.
  const bool keepsStill = Gpu::IsSoftware() && camera.clear != ClearMode::Nothing && !target.Multisampled();
  const StillLayer::Frame frame{glm::ivec2(target.Size()), camera.clear == ClearMode::Color,
                                camera.backgroundColor};
  const StillLayer::Use use = keepsStill ? still.Plan(StillItems(), frame, inPicture) : StillLayer::Use::None;
  if (use == StillLayer::Use::None) inPicture.assign(entries.size(), false);
  if (use == StillLayer::Use::NewPicture) {
    StillLayer::Picture().BindForDrawing(frame.size);
    camera.Clear();
    Submit(true);
  }
  target.BindForDrawing();
  // A picture of all the camera sees covers the clearing anyway.
  if (use == StillLayer::Use::None || !frame.whole) camera.Clear();
  if (use != StillLayer::Use::None) {
    StillLayer::Picture().Restore(frame.whole);
    glFlush();  // so that the rasteriser's threads put it back while this one sets up the rest
  }
  Submit(false);
  return !entries.empty();
}

size_t DrawList::TakeTrianglesSent() { return std::exchange(trianglesSent, 0); }

std::vector<StillLayer::Item> DrawList::StillItems() const {
  std::vector<StillLayer::Item> items;
  items.reserve(entries.size());
  for (const Entry& entry : entries) {
    const DrawCall& call = entry.call;
    const Material& material = *entry.material;
    const size_t passes = material.GetFloat("_Outline") > 0 ? 2 : 1;
    items.push_back({
        .look = {.renderer = std::get<3>(entry.order),
                 .subMesh = call.subMesh,
                 .mesh = call.mesh,
                 .meshRevision = call.mesh->Revision(),
                 .material = &material,
                 .materialRevision = material.Revision(),
                 .materialSettings = material.PublicSettings(),
                 .texture = call.texture,
                 .textureRevision = call.texture ? call.texture->Revision() : 0,
                 .sortingOrder = std::get<1>(entry.order),
                 .modelView = call.modelView,
                 .projection = call.projection,
                 .tint = call.tint,
                 .targetHeight = call.targetHeight},
        .animated = material.Animated(),
        .interchangeable = material.Blend() == BlendMode::Opaque && material.depthTest && material.depthWrite,
        .triangles = call.mesh->SubMeshes()[call.subMesh].size() / 3 * passes,
    });
  }
  return items;
}

void DrawList::Submit(bool pictured) const {
  // A software rasteriser sets triangles up on this thread, and its other threads idle until a flush.
  constexpr size_t kTrianglesPerFlush = 3000;
  size_t waiting = 0;
  for (size_t i = 0; i < entries.size(); ++i) {
    if (inPicture[i] != pictured) continue;
    const Entry& entry = entries[i];
    entry.material->Draw(entry.call);
    const size_t triangles = entry.call.mesh->SubMeshes()[entry.call.subMesh].size() / 3;
    trianglesSent += triangles;
    waiting += triangles;
    if (waiting >= kTrianglesPerFlush && Gpu::IsSoftware()) {
      glFlush();
      waiting = 0;
    }
  }
}

void DrawList::Add(const Renderer& renderer, DrawCall call) {
  const auto& materials = renderer.Materials();
  const Bounds& box = call.mesh->LocalBounds();
  const Mat4 toClip = call.projection * call.modelView;
  const float distance = (call.modelView * Vec4(box.Center(), 1)).z;

  for (; call.subMesh < call.mesh->SubMeshes().size(); ++call.subMesh) {
    const Material* material = materials[std::min(call.subMesh, materials.size() - 1)].get();
    if (!material || call.mesh->SubMeshes()[call.subMesh].empty()) continue;
    const bool blended = material->Blend() != BlendMode::Opaque;
    if ((blended && call.tint.a <= 0) || IsOutOfView(box, material->GetFloat("_Outline"), toClip)) continue;
    entries.push_back({{material->renderQueue, renderer.sortingOrder, blended ? -distance : distance,
                        renderer.Serial(), call.subMesh},
                       material,
                       call});
  }
}
