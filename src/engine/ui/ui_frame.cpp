/*
 * Finds an object's place on the screen by climbing to the nearest canvas and applying each
 * child's placement on the way back down. Nothing is stored, so each call repeats the climb and
 * sees current values.
 */
#include "engine/ui/ui_frame.h"

#include <cmath>
#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>

#include "engine/core/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

UiFrame UiFrame::Of(const SceneObject& object) {
  if (const Canvas* canvas = object.Get<Canvas>()) return canvas->Frame();
  // Without a canvas above, the root is the whole screen in pixels.
  const UiFrame screen{{0, 0, Screen::Size().x, Screen::Size().y}};
  return (object.Parent() ? Of(*object.Parent()) : screen).OfChild(object);
}

UiFrame UiFrame::OfChild(const SceneObject& child) const {
  Vec2 size = rect.Size();
  // An object without a `RectTransform` takes its parent's size, centred.
  Vec2 pivot(0.5F);
  Vec2 origin = rect.Center();
  if (const RectTransform* placed = child.Get<RectTransform>()) {
    // In a parent 400 wide, anchors 0 and 1 with size -20 give 380. A margin larger than the
    // parent gives 0, not a negative size.
    size = glm::max(rect.Size() * (placed->anchorMax - placed->anchorMin) + placed->size, 0.F);
    pivot = placed->pivot;
    origin = rect.Min() + rect.Size() * glm::mix(placed->anchorMin, placed->anchorMax, pivot) +
             placed->anchoredPosition;
  }
  Transform placement = child.Local();
  placement.position = Vec3(origin + Vec2(placement.position), 0);
  // Dropping z keeps a turn about x or y within the picture's plane.
  Mat4 matrix = placement.Matrix();
  matrix[0].z = matrix[1].z = 0;
  // The rectangle is laid out around the pivot as origin, which makes rotation and scale act about
  // it.
  return {{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}, toScreen * matrix, canvasScale};
}

std::optional<Vec2> UiFrame::FromScreen(Vec2 point) const {
  const glm::mat2 axes(toScreen);
  // An object scaled to nothing has no inverse.
  if (std::abs(glm::determinant(axes)) < 1e-10F) return std::nullopt;
  return glm::inverse(axes) * (point - ToScreen(Vec2(0)));
}

bool UiFrame::Contains(Vec2 screenPoint) const {
  const auto local = FromScreen(screenPoint);
  return local && rect.Contains(*local);
}

// For a turned rectangle this is the upright box around it, larger than the rectangle itself.
Rect UiFrame::ScreenBounds() const {
  const Bounds box = Bounds{Vec3(rect.Min(), 0), Vec3(rect.Max(), 0)}.Transformed(toScreen);
  return {box.min.x, box.min.y, box.Size().x, box.Size().y};
}
