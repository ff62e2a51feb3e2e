#pragma once

#include "engine/scene/component.h"

/// Fades its object and all below it together.
class CanvasGroup : public Component {
 public:
  static void Describe(Type<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::alpha)
        .Field("blocksTouches", &CanvasGroup::blocksTouches)
        .Field("hidesWhatIsBeneath", &CanvasGroup::hidesWhatIsBeneath);
  }

  float alpha = 1;
  /// While false, touches pass through the whole group. Alpha has no say in that.
  bool blocksTouches = true;
  /// For a window that takes the place of others: nothing behind it on any canvas is drawn or touched.
  bool hidesWhatIsBeneath = false;
};
