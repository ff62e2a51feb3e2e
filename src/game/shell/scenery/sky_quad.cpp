#include "game/shell/scenery/sky_quad.h"

#include "engine/render/mesh_renderer.h"

void SkyQuad::Describe(Type<SkyQuad>& type) {
  type.Field("currentColor", &SkyQuad::currentColor).Check(&SkyQuad::CheckMesh);
}

void SkyQuad::CheckMesh() const {
  const auto* renderer = Get<MeshRenderer>();
  if (!renderer || !renderer->mesh || renderer->mesh->Vertices().size() != 4) {
    throw ContentError("it needs a MeshRenderer with a mesh of four vertices, such as \"quad\"");
  }
}

void SkyQuad::SetCurrentColor(Color color) {
  currentColor = color;
  SetColor();
}

void SkyQuad::SetColor() {
  auto& vertices = Get<MeshRenderer>()->OwnMesh().EditVertices();
  vertices[0].color = vertices[2].color = kWhite;
  vertices[1].color = vertices[3].color = currentColor;
}
