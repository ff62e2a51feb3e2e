#pragma once

#include "engine/scene/component.h"

class RectTransform;

/// Stacks its active children that have a `RectTransform` from the top down, every frame. A child keeps its
/// height, unless it is a text or a layout with `fitHeight`.
class VerticalLayout : public Component {
 public:
  static void Describe(Type<VerticalLayout>& type);

  /// For a caller that needs the places before the frame ends.
  void Arrange();

  /// Left, bottom, right, top.
  Vec4 padding{0};
  float spacing = 0;
  /// Children fill the width. Otherwise each keeps its own width and its place across.
  bool stretchChildren = true;
  /// This object's own `RectTransform`, whose anchors must meet in y, takes the height of the stack.
  bool fitHeight = false;

 private:
  void LateUpdate() override { Arrange(); }

  void FitChild(RectTransform& child) const;
};
