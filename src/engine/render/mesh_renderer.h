#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

/// Draws a mesh where its object is.
class MeshRenderer : public Renderer {
 public:
  static void Describe(Type<MeshRenderer>& type);
  MeshRenderer() : Renderer("material/default_mesh") {}

  /// A mesh to change for this renderer alone: a copy, while anything else holds the same one.
  Mesh& OwnMesh();
  Shape CurrentShape(Quat cameraRotation) override;

  std::shared_ptr<Mesh> mesh;
};
