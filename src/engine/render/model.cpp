/*
 * Loads glTF models and builds scene objects from them. ReadAhead has a worker parse the file;
 * Load takes that result, or else reads the bytes itself, and does the import in either case.
 * Place then makes the objects, relying on the order of the nodes.
 */
#include "engine/render/model.h"

#include <algorithm>
#include <utility>

#include "engine/io/reading_ahead.h"
#include "engine/io/resources.h"
#include "engine/render/gltf_importer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/scene.h"

namespace {

/// The files being read ahead until their `Load`.
ReadingAhead<std::shared_ptr<GltfFile>> ahead;

std::string FileOf(std::string_view name) { return fmt::format("{}.glb", name); }

/// `objects` holds the object made for each node of the model.
void AddRenderer(const ModelNode& node, SceneObject& object, const std::vector<SceneObject*>& objects) {
  if (!node.skin) {
    MeshRenderer& renderer = object.Add<MeshRenderer>();
    renderer.mesh = node.mesh;
    renderer.SetMaterials(node.materials);
    return;
  }
  std::vector<Ref<SceneObject>> joints;
  // A joint names its node by index, which works here because Place keeps the objects in the order
  // of the nodes.
  for (const Skin::Joint& joint : node.skin->joints) joints.emplace_back(objects[joint.node]);
  SkinnedMeshRenderer& renderer = object.Add<SkinnedMeshRenderer>();
  renderer.SetSkin(node.mesh, node.skin, std::move(joints));
  renderer.SetMaterials(node.materials);
}

}  // namespace

std::shared_ptr<Model> Model::Load(std::string_view name) {
  if (const auto file = ahead.Take(FileOf(name)); file && *file) {
    return std::make_shared<Model>(ImportGltf(std::move(**file)));
  }
  // Also reached when a file read ahead came to nothing, so the result is null only if this read
  // fails too.
  const auto file = Resources::ReadBytes(FileOf(name));
  return file ? std::make_shared<Model>(ImportGltf(*file)) : nullptr;
}

void Model::ReadAhead(std::string_view name) {
  ahead.Start(FileOf(name), [](std::string_view bytes) { return ReadGltf(bytes); });
}

const ModelClip* Model::FindClip(std::string_view name) const {
  const auto found = std::ranges::find(clips, name, &ModelClip::name);
  return found == clips.end() ? nullptr : &*found;
}

std::vector<ModelChannel> Model::TakeChannels(std::string_view name) {
  const auto found = std::ranges::find(clips, name, &ModelClip::name);
  // A second call for the same clip gets an empty list, just as an unknown name does.
  return found == clips.end() ? std::vector<ModelChannel>() : std::exchange(found->channels, {});
}

void Model::Place(SceneObject& root) const {
  std::vector<SceneObject*> objects;
  for (const ModelNode& node : nodes) {
    // The parent's object is already in the list, since parents come before their children.
    SceneObject* object = &Scene::Create(node.name, node.parent < 0 ? &root : objects[node.parent]);
    object->SetLocal(node.rest);
    object->layer = root.layer;
    objects.push_back(object);
  }
  // A second pass, because a skin's joints may be nodes that come after the one with the mesh.
  for (size_t i = 0; i < nodes.size(); ++i) {
    if (nodes[i].mesh) AddRenderer(nodes[i], *objects[i], objects);
  }
}
