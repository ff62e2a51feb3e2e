/*
 * Registers the rectangle's fields by name. "anchor" reads as the midpoint of both anchors, so
 * writing that value back closes a stretched span.
 */
#include "engine/ui/rect_transform.h"

void RectTransform::Describe(Type<RectTransform>& type) {
  type.Property("anchor", &RectTransform::Anchor, &RectTransform::SetAnchor)
      .Field("anchorMin", &RectTransform::anchorMin)
      .Field("anchorMax", &RectTransform::anchorMax)
      .Field("pivot", &RectTransform::pivot)
      .Field("anchoredPosition", &RectTransform::anchoredPosition)
      .Field("size", &RectTransform::size);
}
