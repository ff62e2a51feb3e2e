#pragma once

#include <array>

#include "engine/scene/layer.h"

/// Which layers' colliders touch, as collisions and as triggers. Rays do not consult it.
///
/// It is written {"layer": mask, ...}: a listed layer touches only the layers of its mask, and two listed
/// layers must each name the other. Layers that are not listed touch each other.
class LayerMatrix {
 public:
  /// Everything touches everything.
  LayerMatrix() { touched.fill(LayerMask::All()); }

  /// The resource "Physics.json", if there is one.
  static LayerMatrix Load();
  static LayerMatrix Read(const Data& data);

  LayerMask TouchedBy(Layer layer) const { return touched[layer.Index()]; }

 private:
  std::array<LayerMask, Layer::kMost> touched;
};
