/*
 * Draws rectangles and meshes in screen pixels, without a depth test, so the order of the calls
 * decides what is on top. The clip area is GL state and stays until SetClip is called again.
 */
#include "engine/render/overlay.h"

#include <GLES3/gl3.h>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/screen.h"

Overlay::Overlay() { material.depthTest = false; }

void Overlay::SetClip(const std::optional<Rect>& area) {
  if (!area) return glDisable(GL_SCISSOR_TEST);
  const glm::ivec2 corner = glm::round(area->Min());
  // Taken between rounded corners, so that areas sharing an edge meet without a gap. GL rejects a
  // negative size.
  const glm::ivec2 size = glm::max(glm::ivec2(glm::round(area->Max())) - corner, 0);
  glEnable(GL_SCISSOR_TEST);
  glScissor(corner.x, corner.y, size.x, size.y);
}

void Overlay::DrawRect(const Rect& area, Texture* texture, Color tint, const Rect& uv) {
  quad.Clear();
  quad.AddQuad(area, uv);
  DrawMesh(quad, texture, tint);
}

void Overlay::DrawMesh(Mesh& mesh, Texture* texture, Color tint, const Mat4& toScreen) {
  const Mat4 projection = glm::ortho(0.F, Screen::Size().x, 0.F, Screen::Size().y);
  for (size_t i = 0; i < mesh.SubMeshes().size(); ++i)
    material.Draw({&mesh, i, toScreen, projection, tint, texture});
}
