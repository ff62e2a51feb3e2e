#pragma once

#include "engine/core/screen.h"
#include "engine/scene/component.h"

/// Widens a shadow with the screen. On a 9:16 screen its x scale equals its y scale.
class ShadowScaleHelper : public Component {
 private:
  void Start() override {
    Vec3 scale = Object().LocalScale();
    scale.x = scale.y * Screen::Size().x / Screen::Size().y / 9 * 16;
    Object().SetLocalScale(scale);
  }
};
