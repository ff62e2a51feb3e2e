/*
 * Lets a test address overlay parts by scene path, and tells whether a touch or the back key got
 * past the overlay to the game. Points are fractions of the screen, so they hold for any size.
 */
#pragma once

#include "base_test.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/ui/ui_frame.h"
#include "engine/ui/ui_text.h"

/// Works the framework's packaged overlays by touches.
class OverlayTest : public BaseTest {
 protected:
  static Vec2 PointOf(std::string_view path) {
    return UiFrame::Of(At(path)).ScreenBounds().Center() / Screen::Size();
  }
  static std::string TextAt(std::string_view path) { return At<UiText>(path).text; }

  void Tap(std::string_view path) {
    // Gives an overlay that was just shown a chance to be laid out before its bounds are read.
    RunFrames();
    Down(PointOf(path));
    Up();
  }

  /// Whether the press was left for the game.
  bool PressBack() {
    InputFeed::Back(true);
    RunFrames();
    InputFeed::Back(false);
    RunFrames();
    return Input::BackReleased();
  }

  bool TouchReachesTheGame() {
    Down({0.02F, 0.5F});
    const bool reached = !Input::Touches().empty();
    Up();
    return reached;
  }
};
