#pragma once

#include <tuple>
#include <vector>

#include "engine/render/material.h"

class Camera;
class RenderTexture;
class Renderer;

/// Works out what a camera sees and draws it: queue by queue, then by sorting order, then opaque things from
/// front to back and blended things from back to front. Each camera has its own.
class DrawList {
 public:
  /// Draws into `target`, wiped as the camera says. Returns whether the camera saw anything.
  bool Draw(const Camera& camera, RenderTexture& target);

  /// The triangles that all draw lists have sent since the last call.
  static size_t TakeTrianglesSent();

 private:
  struct Entry {
    /// Queue, sorting order, signed distance, renderer, sub-mesh.
    std::tuple<int, int, float, uint64_t, size_t> order;
    const Material* material;
    DrawCall call;
  };

  void Add(const Renderer& renderer, DrawCall call);
  /// Draws the entries in order.
  void Submit() const;

  std::vector<Entry> entries;
};
