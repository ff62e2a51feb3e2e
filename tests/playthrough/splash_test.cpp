#include "engine/scene/levels.h"
#include "framework/starter/kivo_starter.h"
#include "playthrough/playthrough_test.h"
#include "toolkit/interaction/touch/input_detector.h"

using Kivo::Starter2::KivoStarter;

namespace {

class SplashTest : public PlaythroughTest {
 protected:
  static Vec3 ColorAt(const Image& shot, Vec2 point) {
    const Color32 pixel =
        shot.Pixel(static_cast<int>(point.x * shot.Width()), static_cast<int>(point.y * shot.Height()));
    return {pixel.r, pixel.g, pixel.b};
  }
};

TEST_F(SplashTest, TheAppOpensOnTheVideoAndFadesIntoAnIntroThatLeadsToTheShop) {
  options.size = {576, 1024};
  Open();
  game->Wait(2);
  const Image splash = game->Shot();
  EXPECT_LT(ColorAt(splash, {0.5F, 0.57F}).y, 150) << "the berry";
  EXPECT_THAT(ColorAt(splash, {0.5F, 0.15F}), IsNear(ColorAt(splash, {0.5F, 0.02F}), 0.5F))
      << "the video's edge shows against the background";

  ASSERT_TRUE(WaitUntil([] { return !KivoStarter::IsPresent(); }, 4));
  game->Wait(6);
  Tap(The<InputDetector>("StartButton"));
  EXPECT_TRUE(WaitUntil([] { return Levels::IsLoaded("icecreamlevel"); }));
}

}  // namespace
