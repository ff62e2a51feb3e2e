#pragma once

#include <optional>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

/// Flat drawing on top of all cameras, in screen pixels from the bottom left. Later draws cover earlier ones.
/// Edges are not anti-aliased, so a round or turned shape needs a texture with a clear margin.
class Overlay {
 public:
  Overlay();

  /// Limits the draws that follow to `area`; none lifts the limit.
  void SetClip(const std::optional<Rect>& area);

  /// A null texture is plain white.
  void DrawRect(const Rect& area, Texture* texture, Color tint = kWhite, const Rect& uv = {0, 0, 1, 1});
  /// Draws all of a mesh's triangles, whichever way they face. `toScreen` places it.
  void DrawMesh(Mesh& mesh, Texture* texture, Color tint = kWhite, const Mat4& toScreen = Mat4(1));

  /// What it draws with, shared by all its draws.
  const Material& DrawingMaterial() const { return material; }

 private:
  Material material{"shader/sprite"};
  Mesh quad;
};
