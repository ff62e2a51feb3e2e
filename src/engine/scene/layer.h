#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/data.h"

/// A group of objects for cameras, rays and physics: an entry of the resource "Layers.json".
class Layer {
 public:
  static constexpr int kMost = 32;

  /// The layer "default".
  Layer() = default;
  /// Throws a `ContentError` for a name that is not listed.
  explicit Layer(std::string_view name);

  static Layer Read(const Data& data) { return Layer(data.As<std::string>()); }

  int Index() const { return index; }
  bool operator==(const Layer&) const = default;

 private:
  int index = 0;
};

/// A set of layers. Content files write "all", a list of names, or {"except": [names]}.
struct LayerMask {
  static constexpr LayerMask All() { return {~0U}; }
  static LayerMask Of(std::initializer_list<std::string_view> names);
  static LayerMask Read(const Data& data);

  bool Contains(Layer layer) const { return bits >> layer.Index() & 1; }
  void Add(Layer layer) { bits |= 1U << layer.Index(); }
  LayerMask Without(LayerMask other) const { return {bits & ~other.bits}; }
  bool operator==(const LayerMask&) const = default;

  std::uint32_t bits = 0;
};
