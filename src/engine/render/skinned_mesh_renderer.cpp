/*
 * Bends a private copy of the rest mesh to follow the joints: CurrentShape refreshes the joint
 * matrices and rewrites the copy's vertices only when one of them has changed.
 */
#include "engine/render/skinned_mesh_renderer.h"

#include <cmath>

#include "engine/render/model.h"

void SkinnedMeshRenderer::SetSkin(std::shared_ptr<const Mesh> mesh, std::shared_ptr<const Skin> newSkin,
                                  std::vector<Ref<SceneObject>> newJoints) {
  restMesh = std::move(mesh);
  skin = std::move(newSkin);
  joints = std::move(newJoints);
  // Identity fits the fresh copy that CurrentShape makes next, so joints still in their bind pose
  // need no vertex pass.
  pose.assign(joints.size(), Mat4(1));
  posedMesh.reset();
}

Renderer::Shape SkinnedMeshRenderer::CurrentShape(Quat) {
  const Mat4 toWorld = Object().WorldMatrix();
  // The inverse below needs a determinant that is not zero, subnormal, infinite or NaN, so an
  // object scaled to 0 draws nothing.
  if (!restMesh || !std::isnormal(glm::determinant(toWorld))) return {};
  if (!posedMesh) posedMesh.emplace(*restMesh);
  if (UpdatePose(glm::inverse(toWorld))) MoveVertices();
  return {&*posedMesh, toWorld};
}

bool SkinnedMeshRenderer::UpdatePose(const Mat4& worldToLocal) {
  bool moved = false;
  for (size_t i = 0; i < joints.size(); ++i) {
    if (!joints[i]) continue;
    // Right to left: rest mesh to joint, joint to world, world to this object, whose own matrix is
    // applied again in drawing.
    const Mat4 matrix = worldToLocal * joints[i]->WorldMatrix() * skin->joints[i].inverseBind;
    moved |= matrix != pose[i];
    pose[i] = matrix;
  }
  return moved;
}

void SkinnedMeshRenderer::MoveVertices() {
  const std::span<const Vertex> rest = restMesh->Vertices();
  std::vector<Vertex>& posed = posedMesh->EditVertices();
  for (size_t i = 0; i < rest.size(); ++i) {
    const Skin::Influence& influence = skin->influences[i];
    // The first influence starts the sum whatever its weight, so its joint index must be valid
    // even at weight 0.
    Mat4 matrix = pose[influence.joints[0]] * influence.weights[0];
    for (int k = 1; k < 4; ++k) {
      if (influence.weights[k] > 0) matrix += pose[influence.joints[k]] * influence.weights[k];
    }
    posed[i].position = matrix * Vec4(rest[i].position, 1);
    // Left unnormalised, so that the outline shrinks with a joint that is scaled away.
    posed[i].normal = matrix * Vec4(rest[i].normal, 0);
  }
}
