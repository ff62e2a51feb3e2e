#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"

/// Base of everything that cameras draw. It is drawn while it is enabled.
class Renderer : public Component {
 public:
  /// What to draw just now. Nothing is drawn without a mesh.
  struct Shape {
    Mesh* mesh = nullptr;
    Mat4 toWorld{1};
    /// Stands in for the materials' main texture.
    Texture* texture = nullptr;
    /// Stands in for the renderer's colour.
    std::optional<Color> tint;
  };

  static void Describe(Type<Renderer>& type);
  /// The enabled renderers, in no particular order.
  static std::span<Renderer* const> All();

  /// One for each sub-mesh; the last serves any further sub-meshes. Other renderers may share them.
  const std::vector<std::shared_ptr<Material>>& Materials() const { return materials; }
  void SetMaterials(std::vector<std::shared_ptr<Material>> value) { materials = std::move(value); }
  /// The first material, or null.
  std::shared_ptr<Material> SharedMaterial() const { return materials.empty() ? nullptr : materials[0]; }
  /// Sets the one material of every sub-mesh.
  void SetMaterial(std::shared_ptr<Material> material) { materials = {std::move(material)}; }
  /// A material to change for this renderer alone: a copy, while anything else holds the same one.
  Material& OwnMaterial(size_t index = 0);

  /// The box around what is drawn, in world space.
  Bounds WorldBounds();

  /// `cameraRotation` is for shapes that turn to face the viewer.
  virtual Shape CurrentShape(Quat cameraRotation) = 0;
  /// Adds the ways in which it may be drawn, whether it is enabled or not.
  virtual void AddAppearances(std::vector<Appearance>& appearances) const {
    AddAppearances(appearances, nullptr);
  }
  /// Among equals, renderers are drawn in the order they were made.
  uint64_t Serial() const { return serial; }

  /// Multiplies the colour of the materials.
  Color color = kWhite;
  /// Within a render queue, lower orders are drawn first whatever their distance.
  int sortingOrder = 0;

 protected:
  /// The material is shared by all renderers that are given no other.
  explicit Renderer(std::string_view defaultMaterial);
  void OnEnable() override;
  void OnDisable() override;
  /// One appearance for each material, with the texture that the shape gives in place of their main one.
  void AddAppearances(std::vector<Appearance>& appearances, Texture* texture) const;

 private:
  static inline uint64_t made = 0;

  std::vector<std::shared_ptr<Material>> materials;
  uint64_t serial = made++;
  size_t placeInAll = 0;
};
