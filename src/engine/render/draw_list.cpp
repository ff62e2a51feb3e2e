#include "engine/render/draw_list.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <deque>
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

/// Batches of draws handed to a software rasteriser, which keeps what it set up for a batch until it has
/// drawn it, and sets up faster than it draws. Were they not held back, a whole frame's triangles would
/// wait at once: 3 to 4 MB more at the peak of a visit. So a batch waits until the one before last is drawn.
class Batches {
 public:
  Batches() = default;
  Batches(const Batches&) = delete;
  Batches& operator=(const Batches&) = delete;
  ~Batches() {
    for (GLsync drawn : inFlight) glDeleteSync(drawn);
  }

  void Flush() {
    constexpr size_t kInFlight = 2;
    constexpr GLuint64 kPatience = 1'000'000'000;  // nanoseconds; past it, the batch goes anyway
    if (inFlight.size() == kInFlight) {
      glClientWaitSync(inFlight.front(), 0, kPatience);
      glDeleteSync(inFlight.front());
      inFlight.pop_front();
    }
    inFlight.push_back(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
    glFlush();
  }

 private:
  std::deque<GLsync> inFlight;
};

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

  target.BindForDrawing();
  camera.Clear();
  Submit();
  return !entries.empty();
}

size_t DrawList::TakeTrianglesSent() { return std::exchange(trianglesSent, 0); }

void DrawList::Submit() const {
  // A software rasteriser sets triangles up on this thread, and its other threads idle until a flush.
  constexpr size_t kTrianglesPerFlush = 3000;
  Batches batches;
  size_t waiting = 0;
  for (const Entry& entry : entries) {
    entry.material->Draw(entry.call);
    const size_t triangles = entry.call.mesh->SubMeshes()[entry.call.subMesh].size() / 3;
    trianglesSent += triangles;
    waiting += triangles;
    if (waiting >= kTrianglesPerFlush && Gpu::IsSoftware()) {
      batches.Flush();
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
