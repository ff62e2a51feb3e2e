#pragma once

#include <optional>

#include "engine/core/math.h"

class SceneObject;

/// Where an object below a canvas lies: a rectangle in its own units, around its pivot, and how those units
/// reach the screen. An object with no `RectTransform` fills its parent.
struct UiFrame {
  /// As things stand now. Outside any canvas, the screen counts as the parent.
  static UiFrame Of(const SceneObject& object);
  UiFrame OfChild(const SceneObject& child) const;

  Vec2 ToScreen(Vec2 local) const { return toScreen * Vec4(local, 0, 1); }
  /// None while the frame is scaled to nothing.
  std::optional<Vec2> FromScreen(Vec2 point) const;
  bool Contains(Vec2 screenPoint) const;
  /// The upright box around it, in screen pixels.
  Rect ScreenBounds() const;

  Rect rect;
  Mat4 toScreen{1};
  /// Screen pixels for a unit of the canvas, leaving out the objects' own scales.
  float canvasScale = 1;
};
