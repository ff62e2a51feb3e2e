#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/transform.h"

class Material;
class Mesh;
class SceneObject;

/// The keyframes of one property of one node, in engine space and local to the node's parent.
struct ModelChannel {
  enum class Property { Position, Rotation, Scale };

  std::string node;
  Property property = Property::Position;
  /// Each value holds until the next key, in place of blending towards it.
  bool stepped = false;
  /// Seconds, rising; never empty.
  std::vector<float> times;
  /// One for each time: x, y, z, and for a rotation the quaternion's w.
  std::vector<Vec4> values;
};

struct ModelClip {
  std::string name;
  /// Seconds: the time of the last key.
  float duration = 0;
  /// Empty once taken.
  std::vector<ModelChannel> channels;
};

/// How the vertices of a mesh follow the joints of a skeleton.
struct Skin {
  struct Joint {
    /// An index into the model's nodes.
    size_t node = 0;
    /// From the mesh's space to the joint's, in the pose that the mesh was modelled in.
    Mat4 inverseBind{1};
  };
  struct Influence {
    std::array<uint16_t, 4> joints{};
    /// They add up to 1.
    Vec4 weights{1, 0, 0, 0};
  };

  std::vector<Joint> joints;
  /// One for each vertex.
  std::vector<Influence> influences;
};

struct ModelNode {
  std::string name;
  /// An index into the model's nodes, or -1 for a node at the top.
  int parent = -1;
  Transform rest;
  std::shared_ptr<Mesh> mesh;
  /// One for each sub-mesh.
  std::vector<std::shared_ptr<Material>> materials;
  std::shared_ptr<const Skin> skin;
};

/// A glTF model, turned into engine space by negating x.
struct Model {
  /// The resource NAME.glb.
  static std::shared_ptr<Model> Load(std::string_view name);
  /// Begins reading the resource on a worker, so that its `Load` soon after has little left to do. Each
  /// one read ahead must be loaded.
  static void ReadAhead(std::string_view name);

  /// Null when there is none of that name.
  const ModelClip* FindClip(std::string_view name) const;
  /// Moves out the channels of the clip of that name, for whoever makes the engine's own clip of it. The clip
  /// keeps its name and length.
  std::vector<ModelChannel> TakeChannels(std::string_view name);

  /// Makes an object for each node below `root`, on its layer, with renderers for the meshes.
  void Place(SceneObject& root) const;

  /// Parents come before their children.
  std::vector<ModelNode> nodes;
  std::vector<ModelClip> clips;
};
