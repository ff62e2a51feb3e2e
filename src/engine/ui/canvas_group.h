#pragma once

#include "engine/scene/component.h"

/// Fades its object and all below it together.
class CanvasGroup : public Component {
 public:
  static void Describe(Type<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::alpha).Field("blocksTouches", &CanvasGroup::blocksTouches);
  }

  float alpha = 1;
  /// While false, touches pass through the whole group. Alpha has no say in that.
  bool blocksTouches = true;
};
