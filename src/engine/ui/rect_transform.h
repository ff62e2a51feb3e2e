#pragma once

#include "engine/scene/component.h"
#include "engine/ui/ui_frame.h"

/// Places its object's rectangle within the parent's, in canvas units with y up. The object's local rotation
/// and scale apply about the pivot and its local x and y are added, so any tween works on it. On a canvas's
/// own object the fields are ignored: the rectangle is the whole canvas.
class RectTransform : public Component {
 public:
  static void Describe(Type<RectTransform>& type);

  /// In the object's own units, around its pivot.
  Rect LocalRect() const { return UiFrame::Of(Object()).rect; }
  Vec2 LocalToScreen(Vec2 local) const { return UiFrame::Of(Object()).ToScreen(local); }
  /// The pivot while the object is scaled to nothing.
  Vec2 ScreenToLocal(Vec2 point) const { return UiFrame::Of(Object()).FromScreen(point).value_or(Vec2(0)); }

  /// Points of the parent, from (0, 0) at its bottom left to (1, 1). Where they differ, the rectangle
  /// stretches with the parent. The field "anchor" sets both.
  Vec2 anchorMin{0.5F};
  Vec2 anchorMax{0.5F};
  /// The point of this rectangle that is placed.
  Vec2 pivot{0.5F};
  /// From the anchors to the pivot.
  Vec2 anchoredPosition{0};
  /// Added to the span between the anchors: the size itself where they meet, less than 0 for a margin.
  Vec2 size{0};

 private:
  Vec2 Anchor() const { return (anchorMin + anchorMax) / 2.F; }
  void SetAnchor(Vec2 point) { anchorMin = anchorMax = point; }
};
