#pragma once

#include <memory>

#include "toolkit/media/examples/touch_button.h"

struct SpriteCollection;

/// A touch unloads a collection's atlas, or loads it again.
class AtlasExample : public TouchButton {
 public:
  static void Describe(Type<AtlasExample>& type);

 private:
  void HandleTouch() override;

  std::shared_ptr<SpriteCollection> collection;
};
