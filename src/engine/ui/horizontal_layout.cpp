/*
 * Spaces the children evenly and leaves their vertical placement alone.
 */
#include "engine/ui/horizontal_layout.h"

#include <algorithm>

#include "engine/ui/rect_transform.h"

void HorizontalLayout::LateUpdate() {
  std::vector<RectTransform*> row;
  for (const SceneObject* child : Object().Children()) {
    if (auto* rect = child->Get<RectTransform>(); rect && child->IsActiveSelf()) row.push_back(rect);
  }
  // Keeps the width from being divided by 0 below.
  if (row.empty()) return;

  const auto count = static_cast<float>(row.size());
  // Three children with pitch 100 in a width of 240 get a step of 80, at -80, 0 and 80.
  const float step = std::min(pitch, UiFrame::Of(Object()).rect.width / count);
  float x = -step * (count - 1) / 2;
  for (RectTransform* rect : row) {
    rect->anchorMin.x = rect->anchorMax.x = 0.5F;
    rect->anchoredPosition.x = x;
    x += step;
  }
}
