#pragma once

#include "engine/scene/component.h"

/// Lines up its active children that have a `RectTransform` about its middle, every frame.
class HorizontalLayout : public Component {
 public:
  static void Describe(Type<HorizontalLayout>& type) { type.Field("pitch", &HorizontalLayout::pitch); }

  /// From one child to the next. They close up when the row would be wider than this object's rectangle.
  float pitch = 100;

 private:
  void LateUpdate() override;
};
