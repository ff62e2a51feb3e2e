#pragma once

#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/ui/ui_frame.h"

class Canvas;

/// An active object of a canvas, with what it takes over from the objects above it. Private to this folder.
struct UiNode {
  bool IsInSight() const;
  bool IsUnder(Vec2 screenPoint) const;

  SceneObject* object = nullptr;
  UiFrame frame;
  Color tint = kWhite;
  /// In screen pixels.
  std::optional<Rect> clip;
};

/// Drawing leaves out what is faded away and shows pressed buttons pushed in. Touching leaves out what lets
/// touches through.
enum class UiPurpose { Drawing, Touching };

/// From the back to the front, as the canvases are.
std::vector<UiNode> ListUiNodes(const std::vector<Canvas*>& canvases, UiPurpose purpose);
