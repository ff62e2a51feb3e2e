/*
 * Turns layer names into bit positions: the first use reads Layers.json, and a name's place in
 * that list is its index, by which masks shift.
 */
#include "engine/scene/layer.h"

#include <algorithm>

#include "engine/io/resources.h"

namespace {

const std::vector<std::string>& LayerNames() {
  // When the reading throws, the static stays unset, so the next call tries again.
  static const auto names = Within("Layers.json", [] {
    const auto file = Resources::ReadData("Layers.json");
    if (!file) throw ContentError("the file is missing");
    auto listed = file->Root().As<std::vector<std::string>>();
    if (listed.empty() || listed.size() > Layer::kMost)
      throw ContentError("list 1 to {} layers", Layer::kMost);
    return listed;
  });
  return names;
}

}  // namespace

Layer::Layer(std::string_view name) {
  const auto& names = LayerNames();
  const auto found = std::ranges::find(names, name);
  if (found == names.end()) throw ContentError("there is no layer \"{}\"; add it to Layers.json", name);
  index = static_cast<int>(found - names.begin());
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
  LayerMask mask;
  for (const std::string_view name : names) mask.Add(Layer(name));
  return mask;
}

LayerMask LayerMask::Read(const Data& data) {
  if (data.IsString() && data.As<std::string>() == "all") return All();
  // With indices 0 and 2 excepted, the inner bits are 0b101 and the result is 0xFFFFFFFA, which
  // includes bits beyond the listed layers.
  if (data.IsObject()) return {~data.Get<LayerMask>("except").bits};
  LayerMask mask;
  for (const Layer layer : data.As<std::vector<Layer>>()) mask.Add(layer);
  return mask;
}
