#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/material.h"
#include "engine/render/still_picture.h"

/// Under a software rasteriser, setting up a frame's triangles keeps one thread busy for most of the frame,
/// while the rasteriser's threads wait. So what a camera sees that has kept still for a while is drawn once
/// into a picture, with its depths, and put back in each frame after instead of drawn again. The frame
/// comes out the same, but where a still thing and a moving one lie at exactly the same depth.
///
/// There is one picture, which one camera at a time keeps. Two would meet only while a level comes or goes
/// under the curtain, and then the second would be the peak of the game's memory. Private to this folder.
class StillLayer {
 public:
  StillLayer() = default;
  StillLayer(const StillLayer&) = delete;
  StillLayer& operator=(const StillLayer&) = delete;
  ~StillLayer();

  /// Everything that decides how one sub-mesh of a renderer comes out.
  struct Look {
    uint64_t renderer = 0;
    size_t subMesh = 0;
    const Mesh* mesh = nullptr;
    uint64_t meshRevision = 0;
    const Material* material = nullptr;
    uint64_t materialRevision = 0;
    Material::Settings materialSettings;
    const Texture* texture = nullptr;
    uint64_t textureRevision = 0;
    int sortingOrder = 0;
    Mat4 modelView{1};
    Mat4 projection{1};
    Color tint;
    float targetHeight = 0;

    bool operator==(const Look&) const = default;
  };

  /// One thing a camera draws, in its place in the drawing order.
  struct Item {
    Look look;
    /// Whether it may change although its look does not.
    bool animated = false;
    /// Whether it is opaque and both tests and writes depth, so that it may be drawn before or after other
    /// such things with the same result, but where they lie at exactly the same depth.
    bool interchangeable = false;
    /// Counting each pass.
    size_t triangles = 0;
  };

  /// The camera's settings that the picture depends on.
  struct Frame {
    glm::ivec2 size{0};
    /// Whether the camera clears colour as well as depth. If not, the picture lies over what other cameras
    /// drew, and holds only what writes depth nearer than the far plane.
    bool whole = true;
    Color background;

    bool operator==(const Frame&) const = default;
  };

  enum class Use {
    /// Everything is drawn.
    None,
    /// The picture stands for what `inPicture` marks.
    Picture,
    /// As `Picture`, once what `inPicture` marks has been drawn into it.
    NewPicture,
  };

  /// Chooses, for this frame's things in drawing order, which the picture stands for. Call once a frame.
  /// Without a picture, the layer lets go of its turn.
  Use Plan(std::span<const Item> items, const Frame& frame, std::vector<bool>& inPicture);
  /// Lets go of the turn, as when the camera stops drawing.
  void LetGo();

  /// The one picture, which holds what the layer with the turn drew into it.
  static StillPicture& Picture();

 private:
  /// For how many frames in a row a thing has looked the same.
  struct Still {
    int frames;
    Look look;
  };

  /// What the picture holds is worth the cost of putting it back.
  static constexpr size_t kFewestTriangles = 1000;
  /// A thing that has kept still this long is likely to stay so.
  static constexpr int kStillFrames = 8;

  /// Updates `stills`, and returns each item's frames in a row, up to `kStillFrames`.
  std::vector<int> CountStillFrames(std::span<const Item> items);

  /// By renderer and sub-mesh.
  std::vector<Still> stills;
  /// In drawing order; empty without a picture.
  std::vector<Look> pictured;
  Frame picturedFrame;
  /// The layer that has the picture's turn, if any.
  static const StillLayer* holder;
};
