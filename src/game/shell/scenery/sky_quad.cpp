/*
 * Colours a quad's vertices and leaves the gradient between them to interpolation. Awake and
 * SetCurrentColor both paint through SetColor.
 */
#include "game/shell/scenery/sky_quad.h"

#include <algorithm>

#include "engine/render/mesh_renderer.h"

void SkyQuad::Describe(Type<SkyQuad>& type) {
  type.Field("currentColor", &SkyQuad::currentColor)
      .Field("minBrightness", &SkyQuad::minBrightness)
      .Check(&SkyQuad::CheckMesh);
}

void SkyQuad::CheckMesh() const {
  const auto* renderer = Get<MeshRenderer>();
  // SetColor writes vertices 0 to 3 by index.
  if (!renderer || !renderer->mesh || renderer->mesh->Vertices().size() != 4) {
    throw ContentError("it needs a MeshRenderer with a mesh of four vertices, such as \"quad\"");
  }
}

void SkyQuad::SetCurrentColor(Color color) {
  // Stored without the brightening, so that fades start from the requested colour.
  currentColor = color;
  SetColor();
}

void SkyQuad::SetColor() {
  const float brightness = std::max({currentColor.r, currentColor.g, currentColor.b});
  // With brightness 0.25 and a minimum of 0.5 the gain is 2, which keeps the hue. Black has no hue
  // to scale and stays black.
  const float gain = brightness > 0 ? std::max(1.F, minBrightness / brightness) : 1;
  auto& vertices = Get<MeshRenderer>()->OwnMesh().EditVertices();
  vertices[0].color = vertices[2].color = kWhite;
  vertices[1].color = vertices[3].color =
      Color{currentColor.r * gain, currentColor.g * gain, currentColor.b * gain, currentColor.a};
}
