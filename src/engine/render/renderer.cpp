/*
 * Keeps the list of enabled renderers and each renderer's materials. A renderer remembers its
 * index in the list, so enabling and disabling need no search, but the two must come in pairs.
 */
#include "engine/render/renderer.h"

#include "engine/io/resources.h"
#include "engine/render/mesh.h"

namespace {

std::vector<Renderer*> enabledRenderers;

}  // namespace

Renderer::Renderer(std::string_view defaultMaterial)
    : materials{Resources::Require<Material>(defaultMaterial)} {}

void Renderer::Describe(Type<Renderer>& type) {
  type.Property("material", &Renderer::SharedMaterial, &Renderer::SetMaterial);
  type.Field("materials", &Renderer::materials);
  type.Field("color", &Renderer::color).Field("sortingOrder", &Renderer::sortingOrder);
}

std::span<Renderer* const> Renderer::All() { return enabledRenderers; }

void Renderer::OnEnable() {
  placeInAll = enabledRenderers.size();
  enabledRenderers.push_back(this);
}

void Renderer::OnDisable() {
  // The last entry fills the gap: with [A, B, C], disabling A gives C place 0 and leaves [C, B].
  enabledRenderers.back()->placeInAll = placeInAll;
  enabledRenderers[placeInAll] = enabledRenderers.back();
  enabledRenderers.pop_back();
}

void Renderer::AddAppearances(std::vector<Appearance>& appearances, Texture* texture) const {
  for (const auto& material : materials) {
    if (material) appearances.push_back({material.get(), texture});
  }
}

Material& Renderer::OwnMaterial(size_t index) {
  // New slots repeat the last material, which the use count below then sees as shared: from one
  // material, index 2 makes three holders, so slot 2 gets a copy.
  if (index >= materials.size()) materials.resize(index + 1, materials.empty() ? nullptr : materials.back());
  std::shared_ptr<Material>& material = materials[index];
  if (!material) material = std::make_shared<Material>("shader/toon");
  if (material.use_count() > 1) material = std::make_shared<Material>(*material);
  return *material;
}

Bounds Renderer::WorldBounds() {
  const Shape shape = CurrentShape(kNoRotation);
  // Without a mesh, the box has no size and sits at the object's position.
  if (!shape.mesh) return {Object().Position(), Object().Position()};
  return shape.mesh->LocalBounds().Transformed(shape.toWorld);
}
