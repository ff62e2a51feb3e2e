#pragma once

#include <tuple>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/still_layer.h"

class Camera;
class RenderTexture;
class Renderer;

/// Works out what a camera sees and draws it: queue by queue, then by sorting order, then opaque things from
/// front to back and blended things from back to front. Each camera has its own.
class DrawList {
 public:
  /// Draws into `target`, wiped as the camera says. Returns whether the camera saw anything.
  bool Draw(const Camera& camera, RenderTexture& target);

  /// Leaves the still picture to other cameras, as when this one stops drawing.
  void LetGo() { still.LetGo(); }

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
  /// The entries as the still layer sees them.
  std::vector<StillLayer::Item> StillItems() const;
  /// Draws the entries that the still picture stands for, or those it does not.
  void Submit(bool pictured) const;

  std::vector<Entry> entries;
  /// One for each entry.
  std::vector<bool> inPicture;
  StillLayer still;
};
