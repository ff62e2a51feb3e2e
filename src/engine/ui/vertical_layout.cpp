/*
 * Walks down the children with a running total of the height used, fitting each child before
 * placing it, because its place depends on its final height.
 */
#include "engine/ui/vertical_layout.h"

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_text.h"

void VerticalLayout::Describe(Type<VerticalLayout>& type) {
  type.Field("padding", &VerticalLayout::padding)
      .Field("spacing", &VerticalLayout::spacing)
      .Field("stretchChildren", &VerticalLayout::stretchChildren)
      .Field("fitHeight", &VerticalLayout::fitHeight);
}

void VerticalLayout::Arrange() {
  const float bottomPadding = padding[1];
  float used = padding[3];
  float gap = 0;
  for (const SceneObject* object : Object().Children()) {
    RectTransform* child = object->Get<RectTransform>();
    if (!child || !object->IsActiveSelf()) continue;
    FitChild(*child);
    used += gap;
    // Places the pivot, not the top edge: with 10 used, a height of 40 and a pivot of 0.5, y is
    // -30.
    child->anchoredPosition.y = -used - child->size.y * (1 - child->pivot.y);
    used += child->size.y;
    gap = spacing;
  }
  if (RectTransform* own = Get<RectTransform>(); own && fitHeight) own->size.y = used + bottomPadding;
}

void VerticalLayout::FitChild(RectTransform& child) const {
  child.anchorMin.y = child.anchorMax.y = 1;
  if (stretchChildren) {
    const float left = padding[0], right = padding[2];
    child.anchorMin.x = 0;
    child.anchorMax.x = 1;
    // With anchors at both sides, the size is relative to the parent's width.
    child.size.x = -left - right;
    child.anchoredPosition.x = Lerp(left, -right, child.pivot.x);
  }
  // Width is settled first, since a wrapped text's height depends on it.
  if (auto* layout = child.Get<VerticalLayout>(); layout && layout->IsEnabled()) layout->Arrange();
  if (auto* text = child.Get<UiText>(); text && text->fitHeight) child.size.y = text->PreferredHeight();
}
