/*
 * Builds triangle meshes, from shapes made in code or copied out of a model, and uploads them to
 * GL as they are drawn. EditVertices and EditSubMeshes mark their vector as changed when they hand
 * it out; Draw uploads what is marked and clears the mark, so a later change through a kept
 * reference is not uploaded. The sub-meshes share one vertex buffer and lie end to end in one
 * index buffer.
 */
#include "engine/render/mesh.h"

#include <GLES3/gl3.h>

#include <cmath>
#include <cstddef>

#include "engine/io/resources.h"
#include "engine/render/model.h"

namespace {

constexpr Rect kUnitSquare{-0.5F, -0.5F, 1, 1};
constexpr Rect kWholeTexture{0, 0, 1, 1};

Mesh Quad() {
  Mesh mesh;
  mesh.AddQuad(kUnitSquare, kWholeTexture);
  return mesh;
}

Mesh Cube() {
  Mesh mesh;
  for (const Vec3 turn :
       {Vec3(0), Vec3(0, 90, 0), Vec3(0, 180, 0), Vec3(0, 270, 0), Vec3(90, 0, 0), Vec3(270, 0, 0)}) {
    mesh.AddQuad(kUnitSquare, kWholeTexture);
    // Asks for the vertices anew for each face, as AddQuad may have moved them in memory. Half the
    // normal pushes the face from z = 0 out to z = -0.5 before the turn, so the position must be
    // worked out while the normal is still unturned.
    for (Vertex& vertex : std::span(mesh.EditVertices()).last(4)) {
      vertex.position = Rotate(FromEuler(turn), vertex.position + vertex.normal / 2.F);
      vertex.normal = Rotate(FromEuler(turn), vertex.normal);
    }
  }
  return mesh;
}

Mesh Sphere() {
  constexpr uint32_t kColumns = 32;
  constexpr uint32_t kRows = 16;
  std::vector<Vertex> vertices;
  Mesh::Indices indices;
  for (uint32_t row = 0; row <= kRows; ++row) {
    // 33 by 17 vertices for 32 by 16 cells: the first and last columns lie in the same place but
    // have u = 0 and u = 1, so that the texture does not run backwards across the seam.
    for (uint32_t column = 0; column <= kColumns; ++column) {
      const Vec2 uv(float(column) / kColumns, float(row) / kRows);
      const float around = 2 * kPi * uv.x;
      const float radius = std::sin(kPi * uv.y);
      const Vec3 normal(-radius * std::sin(around), -std::cos(kPi * uv.y), radius * std::cos(around));
      const uint32_t here = uint32_t(vertices.size());
      const uint32_t above = here + kColumns + 1;
      vertices.push_back({normal / 2.F, normal, uv});
      if (row < kRows && column < kColumns)
        indices.insert(indices.end(), {here, above + 1, here + 1, here, above, above + 1});
    }
  }
  return Mesh(std::move(vertices), {std::move(indices)});
}

/// A copy, so that the resource cache can free the model and the mesh each when it falls out of use.
std::shared_ptr<Mesh> MeshOfModel(std::string_view name) {
  const size_t hash = name.find('#');
  const auto model = Resources::Load<Model>(name.substr(0, hash));
  if (!model) return nullptr;
  for (const ModelNode& node : model->nodes) {
    // Without a # the first node that has a mesh is taken. With one, nodes of that name that have
    // no mesh are passed over.
    const bool wanted = hash == name.npos || node.name == name.substr(hash + 1);
    if (wanted && node.mesh) return std::make_shared<Mesh>(*node.mesh);
  }
  return nullptr;
}

const void* BufferOffset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

}  // namespace

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<Indices> subMeshes)
    : vertices(std::move(vertices)), subMeshes(std::move(subMeshes)) {}

Mesh& Mesh::WholeTarget() {
  static Mesh quad = [] {
    Mesh mesh;
    mesh.AddQuad({-1, -1, 2, 2}, {0, 0, 1, 1});
    return mesh;
  }();
  return quad;
}

std::shared_ptr<Mesh> Mesh::Load(std::string_view name) {
  if (name == "quad") return std::make_shared<Mesh>(Quad());
  if (name == "cube") return std::make_shared<Mesh>(Cube());
  if (name == "sphere") return std::make_shared<Mesh>(Sphere());
  return MeshOfModel(name);
}

Mesh::Indices Mesh::Triangles() const {
  Indices all;
  for (const Indices& indices : subMeshes) all.insert(all.end(), indices.begin(), indices.end());
  return all;
}

const Bounds& Mesh::LocalBounds() const {
  if (!bounds) {
    // Starts from a vertex, so that the box does not take in a point that the mesh never reaches.
    Bounds box = vertices.empty() ? Bounds{} : Bounds{vertices[0].position, vertices[0].position};
    for (const Vertex& vertex : vertices) box.Include(vertex.position);
    bounds = box;
  }
  return *bounds;
}

std::vector<Vertex>& Mesh::EditVertices() {
  bounds.reset();
  verticesChanged = true;
  return vertices;
}

std::vector<Mesh::Indices>& Mesh::EditSubMeshes() {
  indicesChanged = true;
  return subMeshes;
}

void Mesh::AddQuad(const Rect& area, const Rect& uv, Color color) {
  std::vector<Vertex>& edited = EditVertices();
  const uint32_t first = uint32_t(edited.size());
  for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 1), Vec2(1, 0), Vec2(0, 1)}) {
    edited.push_back({.position = Vec3(area.Min() + corner * area.Size(), 0),
                      .uv = uv.Min() + corner * uv.Size(),
                      .color = color});
  }
  std::vector<Indices>& parts = EditSubMeshes();
  if (parts.empty()) parts.emplace_back();
  // The two triangles share corners 0 and 1, and both face -z. In a mesh that had 4 vertices they
  // become 4, 5, 6 and 5, 4, 7.
  for (const uint32_t index : {0, 1, 2, 1, 0, 3}) parts.back().push_back(first + index);
}

void Mesh::Clear() {
  EditVertices().clear();
  for (Indices& indices : EditSubMeshes()) indices.clear();
}

void Mesh::Draw(size_t subMesh) {
  if (!vertexArray.Exists()) CreateVertexArray();
  // Must come before the uploads: the index buffer's binding belongs to the vertex array, and
  // UploadIndices fills the index buffer of whichever array is bound.
  glBindVertexArray(vertexArray.Id());
  if (std::exchange(verticesChanged, false)) {
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Id());
    glBufferData(GL_ARRAY_BUFFER, std::span(vertices).size_bytes(), vertices.data(), GL_DYNAMIC_DRAW);
  }
  if (std::exchange(indicesChanged, false)) UploadIndices();

  // With sub-meshes of 6 and 12 indices, the third starts (6 + 12) * 4 = 72 bytes in.
  size_t offset = 0;
  for (size_t i = 0; i < subMesh; ++i) offset += std::span(subMeshes[i]).size_bytes();
  glDrawElements(GL_TRIANGLES, GLsizei(subMeshes[subMesh].size()), GL_UNSIGNED_INT, BufferOffset(offset));
}

void Mesh::CreateVertexArray() {
  glBindVertexArray(vertexArray.Id());
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Id());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Id());
  // glVertexAttribPointer ties the attribute to the buffer that is bound to GL_ARRAY_BUFFER at the
  // time, so the vertex buffer is bound first.
  const auto attribute = [](GLuint location, GLint floats, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex), BufferOffset(offset));
  };
  attribute(0, 3, offsetof(Vertex, position));
  attribute(1, 3, offsetof(Vertex, normal));
  attribute(2, 2, offsetof(Vertex, uv));
  attribute(3, 4, offsetof(Vertex, color));
  verticesChanged = indicesChanged = true;
}

void Mesh::UploadIndices() {
  size_t total = 0;
  for (const Indices& indices : subMeshes) total += std::span(indices).size_bytes();
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, total, nullptr, GL_DYNAMIC_DRAW);
  size_t offset = 0;
  for (const Indices& indices : subMeshes) {
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, offset, std::span(indices).size_bytes(), indices.data());
    offset += std::span(indices).size_bytes();
  }
}
