/*
 * Presses the buttons of the "tweens" level and checks which objects are still moving afterwards.
 */
#include "engine/core/screen.h"
#include "engine/ui/rect_transform.h"
#include "framework/base/tween/kivo_tween_obj_manager.h"
#include "playthrough/playthrough_test.h"

using Kivo::Base::KivoTweenObjManager;

namespace {

class TweenExample : public PlaythroughTest {
 protected:
  void Press(std::string_view button) {
    // LocalToScreen gives pixels, while Tap wants a share of the screen.
    Tap(The<RectTransform>(button).LocalToScreen(Vec2(0)) / Screen::Size());
  }
  static bool IsMoving(std::string_view path) { return The<KivoTweenObjManager>(path).IsRunning(); }
};

TEST_F(TweenExample, PressesQueueUpAndStopEndsOnlyTheCardsTweens) {
  Open("tweens");
  game->Wait(0.1F);
  for (const char* button : {"ShakeStar", "SpinBall", "SpinBall", "ShakeCard", "ShakeCard"}) Press(button);
  EXPECT_TRUE(IsMoving("Card"));
  Press("StopCard");
  EXPECT_FALSE(IsMoving("Card"));
  EXPECT_TRUE(IsMoving("Star"));
  // One shake of the star is over by now, but the ball's second spin waited for its first and
  // still runs.
  game->Wait(1.1F);
  EXPECT_FALSE(IsMoving("Star"));
  EXPECT_TRUE(IsMoving("Ball"));
}

}  // namespace
