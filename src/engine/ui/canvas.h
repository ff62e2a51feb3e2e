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

  /// Those on the screen, from the back to the front.
  static std::vector<Canvas*> All();
  static void DrawAll(Overlay& overlay);

  UiFrame Frame() const;

  /// Higher is further in front; among equals, the one switched on later.
  int sortingOrder = 0;
  /// The canvas is scaled until this just fits, so it is this large one way and at least this the other.
  Vec2 referenceSize{768, 1024};
  /// With a camera, the canvas is there only while that camera is switched on.
  Ref<Camera> camera;

 private:
  void OnEnable() override { switchedOn.push_back(this); }
  void OnDisable() override { std::erase(switchedOn, this); }

  static inline std::vector<Canvas*> switchedOn;
};
