#pragma once

#include <memory>

#include "engine/core/enum_names.h"
#include "engine/scene/component.h"

class Material;
class Renderer;

BOOST_DEFINE_ENUM_CLASS(PaginaterType, Kitchen, Shop, None)

/// One page dot, drawn by the first renderer on or below its object.
class PageHelperPoint : public Component {
 public:
  static void Describe(Type<PageHelperPoint>& type);

  void Initlalize(PaginaterType type);
  void SetType(PaginaterType type);
  /// From dark, 0, to lit, 1.
  void SetBlend(float blend);

 private:
  std::shared_ptr<Material> shopMaterial;
  std::shared_ptr<Material> kitchenMaterial;
  Ref<Renderer> renderer;
};
