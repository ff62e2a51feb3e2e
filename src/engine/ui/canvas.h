#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/ui_frame.h"

class Camera;
class Overlay;

/// The root of a flat interface, drawn over all cameras: each object below it in turn, children over their
/// parent. Its origin is its centre, and its own object's placement counts for nothing.
class Canvas : public Component {
 public:
  static void Describe(Type<Canvas>& type);

  /// Those over all cameras, from the back to the front.
  static std::vector<Canvas*> All() { return InLayer(nullptr); }
  static void DrawAll(Overlay& overlay) { Draw(All(), overlay); }
  /// Those of `camera`, if a later camera is going to draw over them.
  static void DrawCovered(Overlay& overlay, const Camera& camera) { Draw(InLayer(&camera), overlay); }

  UiFrame Frame() const;

  /// Higher is further in front; among equals, the one switched on later.
  int sortingOrder = 0;
  /// The canvas is scaled until this just fits, so it is this large one way and at least this the other.
  Vec2 referenceSize{768, 1024};
  /// With a camera, the canvas is there only while that camera is switched on. While a camera of greater
  /// depth draws on the screen, as for a curtain, the canvas lies under that one's picture and takes no
  /// touch.
  Ref<Camera> camera;

 private:
  /// Those drawn right after `camera`, or with null after all cameras.
  static std::vector<Canvas*> InLayer(const Camera* camera);
  static void Draw(const std::vector<Canvas*>& canvases, Overlay& overlay);

  void OnEnable() override { switchedOn.push_back(this); }
  void OnDisable() override { std::erase(switchedOn, this); }

  static inline std::vector<Canvas*> switchedOn;
};
