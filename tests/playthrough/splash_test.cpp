#include <algorithm>
#include <cstdlib>

#include "engine/io/files.h"
#include "engine/render/rendering.h"
#include "engine/scene/levels.h"
#include "framework/starter/kivo_starter.h"
#include "platform/folders.h"
#include "platform/launch_picture.h"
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

  /// The window shows the launch picture until the game's first frame takes its place, which must not jump:
  /// the two may differ only as two ways of compressing one picture do, mostly along its outlines. Off by a
  /// row, 0.6 to 0.8 % of the pixels would be far apart. The window is `sideBar` pixels wider on each side
  /// than the game's area.
  void ExpectTheFirstFrameOnTheLaunchPicture(int sideBar) {
    Open();
    const Image frame = game->Shot();
    const auto picture = Image::Decode(Files::Read(Folders::Assets() + "/launch.jpg").value_or(""));
    ASSERT_TRUE(picture);
    const int width = frame.Width() + 2 * sideBar, height = frame.Height();
    const auto window = ComposeLaunchPicture(*picture, width, height, {.red = 0, .green = 8, .blue = 16});
    const auto shown = [&](int x, int y) {  // from the bottom left, as the frame counts
      const std::uint32_t pixel = window[static_cast<size_t>(height - 1 - y) * width + x];
      return Color32{static_cast<uint8_t>(pixel), static_cast<uint8_t>(pixel >> 8),
                     static_cast<uint8_t>(pixel >> 16), 255};
    };
    if (sideBar > 0) {
      EXPECT_EQ(shown(sideBar - 1, height / 2), Color32::From(Rendering::kSideBarColor));
      EXPECT_EQ(shown(width - sideBar, height / 2), Color32::From(Rendering::kSideBarColor));
    }
    long total = 0, far = 0;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < frame.Width(); ++x) {
        const Color32 a = frame.Pixel(x, y), b = shown(x + sideBar, y);
        const int apart = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        total += apart;
        far += apart > 32;
      }
    }
    const long pixels = static_cast<long>(frame.Width()) * height;
    EXPECT_LT(static_cast<double>(total) / pixels, 1.6);
    EXPECT_LT(far, pixels / 200);
  }
};

TEST_F(SplashTest, TheFirstFrameOfAShortScreenTakesTheLaunchPicturesPlaceUnchanged) {
  options.size = {768, 1024};  // the video's top and bottom are cut off
  ExpectTheFirstFrameOnTheLaunchPicture(100);
}

TEST_F(SplashTest, TheFirstFrameOfATallScreenTakesTheLaunchPicturesPlaceUnchanged) {
  options.size = {576, 1024};  // the video's ground shows above and below it
  ExpectTheFirstFrameOnTheLaunchPicture(0);
}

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
