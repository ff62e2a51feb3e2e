#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

struct Skin;

/// Draws a mesh bent by a skeleton of scene objects. Models make these; levels only adjust them.
///
/// The vertices are moved on the CPU, once for each new pose. A software rasteriser would otherwise do the
/// same work again for the outline, and this way every shader serves skinned meshes too.
class SkinnedMeshRenderer : public Renderer {
 public:
  SkinnedMeshRenderer() : Renderer("material/default_mesh") {}

  /// `joints` are the objects for the skin's joints, in order.
  void SetSkin(std::shared_ptr<const Mesh> mesh, std::shared_ptr<const Skin> skin,
               std::vector<Ref<SceneObject>> joints);
  Shape CurrentShape(Quat cameraRotation) override;

 private:
  /// False when no joint has moved.
  bool UpdatePose(const Mat4& worldToLocal);
  void MoveVertices();

  std::shared_ptr<const Mesh> restMesh;
  std::shared_ptr<const Skin> skin;
  std::vector<Ref<SceneObject>> joints;
  /// For each joint, from the rest mesh to the posed one.
  std::vector<Mat4> pose;
  std::optional<Mesh> posedMesh;
};
