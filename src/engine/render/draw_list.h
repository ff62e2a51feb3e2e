#pragma once

#include <tuple>
#include <vector>

#include "engine/render/material.h"

class Camera;
class Renderer;

/// Works out what a camera sees and draws it: queue by queue, then by sorting order, then opaque things from
/// front to back and blended things from back to front.
class DrawList {
 public:
  /// Returns whether the camera saw anything.
  bool Draw(const Camera& camera);

 private:
  struct Entry {
    /// Queue, sorting order, signed distance, renderer, sub-mesh.
    std::tuple<int, int, float, uint64_t, size_t> order;
    const Material* material;
    DrawCall call;
  };

  void Add(const Renderer& renderer, DrawCall call);
  void Submit() const;

  std::vector<Entry> entries;
};
