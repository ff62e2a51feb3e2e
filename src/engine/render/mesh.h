#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/gpu.h"

struct Vertex {
  Vec3 position{0};
  Vec3 normal{0, 0, -1};
  /// From the bottom left of the texture.
  Vec2 uv{0};
  Color color = kWhite;
};

/// Triangles over shared vertices, in sub-meshes that each take one material. A triangle (a, b, c) is seen
/// clockwise from its front, which is the side that cross(b - a, c - a) points to.
class Mesh {
 public:
  /// Three vertex indices a triangle.
  using Indices = std::vector<uint32_t>;

  Mesh() = default;
  Mesh(std::vector<Vertex> vertices, std::vector<Indices> subMeshes);

  /// "quad", "cube" or "sphere", each 1 across and centred; "model/NAME#NODE" for the mesh of a model's node;
  /// or "model/NAME" for its first mesh. The quad faces -z, and its vertices are bottom left, top right,
  /// bottom right, top left.
  static std::shared_ptr<Mesh> Load(std::string_view name);
  /// A quad from corner to corner of what is drawn into, for shaders that take its positions as they are.
  static Mesh& WholeTarget();

  std::span<const Vertex> Vertices() const { return vertices; }
  std::span<const Indices> SubMeshes() const { return subMeshes; }
  /// The triangles of all sub-meshes, in order.
  Indices Triangles() const;
  const Bounds& LocalBounds() const;

  /// For changes made at once; ask again for later ones. Every index must be valid by the next draw.
  std::vector<Vertex>& EditVertices();
  std::vector<Indices>& EditSubMeshes();

  /// Appends a rectangle in the x-y plane, facing -z, to the last sub-mesh.
  void AddQuad(const Rect& area, const Rect& uv, Color color = kWhite);
  /// Empties the vertices and each sub-mesh, keeping their memory.
  void Clear();

  /// Draws with the GL state in force, uploading what has changed.
  void Draw(size_t subMesh);

 private:
  void CreateVertexArray();
  void UploadIndices();

  std::vector<Vertex> vertices;
  std::vector<Indices> subMeshes;
  mutable std::optional<Bounds> bounds;
  bool verticesChanged = false;
  bool indicesChanged = false;
  GpuObject vertexArray{GpuObject::Kind::VertexArray};
  GpuObject vertexBuffer{GpuObject::Kind::Buffer};
  GpuObject indexBuffer{GpuObject::Kind::Buffer};
};
