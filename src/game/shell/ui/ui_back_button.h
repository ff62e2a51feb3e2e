/*
 * Switches picture and touches together, without a tween, and lets the Back key act as a touch.
 */
#pragma once

#include "game/shell/ui/ui_button.h"

/// Appears and vanishes in place.
class UIBackButton : public UIButton {
 public:
  void ShowButton() override {
    SetVisible(true);
    SetTouchable(true);
  }
  void HideButton() override { HideRanderer(); }

  bool InScreen() const { return IsTouchable(); }
  void TouchByBackButton() { OnTouch(); }
};
