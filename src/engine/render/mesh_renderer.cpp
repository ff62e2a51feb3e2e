/*
 * Gives the renderer a mesh placed by its object's world matrix, and copies a shared mesh before
 * it is handed out for changes.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/io/resources.h"

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
  type.Base<Renderer>().Field("mesh", &MeshRenderer::mesh);
}

Mesh& MeshRenderer::OwnMesh() {
  if (!mesh) mesh = std::make_shared<Mesh>();
  if (mesh.use_count() > 1) mesh = std::make_shared<Mesh>(*mesh);
  return *mesh;
}

Renderer::Shape MeshRenderer::CurrentShape(Quat) { return {mesh.get(), Object().WorldMatrix()}; }
