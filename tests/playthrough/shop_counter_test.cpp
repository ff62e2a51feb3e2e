/*
 * Plays the shop's counter with a scripted finger: swipes between sights, page dots, the `t` key,
 * and tubs that run empty. The tests go through the helpers of `ShopPlaythrough` and then read the
 * camera, the scene objects and the saved data. `Average` and `ScoopLook` turn a picture into one
 * colour, so that a ball's look can be compared within a tolerance. The restart test edits the
 * save before any game has started, since what it writes has to be there when the shop opens.
 */
#include "engine/animation/animation.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/io/files.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "game/gameplay/icecream/icecream_texture_helper.h"
#include "game/shell/save/icecream_save_data_manager.h"
#include "game/shell/ui/page_helper_point.h"
#include "platform/folders.h"
#include "playthrough/shop_playthrough.h"

namespace {

class CounterTest : public ShopPlaythrough {
 protected:
  // The camera moves sideways from sight to sight, so its world x tells which one it faces.
  static float CameraX() { return Camera::Main()->Object().Position().x; }
  static float SightX(int sight) { return Scene::FindObject(fmt::format("Sight{}", sight))->Position().x; }

  /// The average colour of a picture.
  static Vec3 Average(std::shared_ptr<Texture> texture) {
    // Drawing the texture into a small target gives pixels that can be read back, and a fixed 32
    // by 32 of them whatever the texture's size. Alpha is not counted in the sum.
    Material flat("shader/unlit");
    flat.SetMainTexture(std::move(texture));
    RenderTexture picture(32, 32);
    picture.Fill(flat);
    const Image image = picture.ReadPixels();
    Vec3 sum(0);
    for (int y = 0; y < image.Height(); ++y) {
      for (int x = 0; x < image.Width(); ++x) {
        const Color32 pixel = image.Pixel(x, y);
        sum += Vec3(pixel.r, pixel.g, pixel.b) / 255.F;
      }
    }
    return sum / float(image.Width() * image.Height());
  }

  /// The average colour of the picture on a ball taken from that tub; the ball stays on the finger.
  Vec3 ScoopLook(int tub) {
    // The touch itself makes the ball, so the newest entry of `Balls()` is the one wanted. No `Up`
    // follows: a caller that goes on playing has to lift the finger itself.
    game->Down(PointOf(Tub(tub)));
    return Average(Balls().back()->GetInChildren<Renderer>()->SharedMaterial()->MainTexture());
  }
};

TEST_F(CounterTest, ASwipeMovesOneSightAtMostAndAShortOneNone) {
  OpenShop();
  Scoop(0);
  game->Wait(1);
  const Vec2 ball = PointOf(*Balls()[0]);

  // The rows build on one another, each starting at the sight the row before ended on. At sight 0
  // a swipe to the right has nowhere to go; 0.02 of the screen is too short, while 0.04 is enough
  // for sight 1. A sweep of 0.98 still moves just one on, to 2. Then come 3 and 4, the last sight
  // holds at 4, and a swipe to the right leads back to 3.
  const struct {
    float from, to;
    int sight;
  } swipes[] = {{0.1F, 0.9F, 0}, {0.5F, 0.48F, 0}, {0.5F, 0.46F, 1}, {0.99F, 0.01F, 2},
                {0.9F, 0.1F, 3}, {0.9F, 0.1F, 4},  {0.9F, 0.1F, 4},  {0.4F, 0.6F, 3}};
  for (const auto& [from, to, sight] : swipes) {
    game->Down({from, 0.7F});
    game->Move({to, 0.7F}, 0.2F);
    // The tolerance reaches from -1.01 to twice the middle sight's x plus 1.01. With the first
    // sight at 0 and the last as far beyond the middle as the first is before it, the camera may
    // overshoot either end by about one unit.
    EXPECT_NEAR(CameraX(), SightX(2), SightX(2) + 1.01F) << "beyond the limits";
    EXPECT_THAT(PointOf(*Balls()[0]), IsNear(ball, 0.001F)) << "the ice cream stays in front of the player";
    game->Up();
    // The camera glides to its sight after the release, so the exact position is checked only
    // after this pause.
    game->Wait(0.3F);
    EXPECT_EQ(Sight(), sight);
    EXPECT_NEAR(CameraX(), SightX(sight), 0.001F);
  }

  // Leaving the app in the middle of a swipe counts as letting go.
  game->Down({0.4F, 0.7F});
  game->Move({0.6F, 0.7F}, 0.2F);
  // No `Up` is sent, so the pause alone has to end the swipe. It went 0.2 to the right from sight
  // 3, which leads to sight 2.
  game->SetPaused(true);
  game->SetPaused(false);
  game->Wait(0.3F);
  EXPECT_NEAR(CameraX(), SightX(2), 0.001F);
}

TEST_F(CounterTest, ThePageDotsShowOnlyWhereASwipeIsPossible) {
  // The dots are judged by their world scale, which also takes in the scale of their parents.
  const auto dotsShow = [] { return Scene::Find<PageHelperPoint>()->Object().WorldScale().x > 0.1F; };
  OpenShop();
  EXPECT_TRUE(dotsShow());
  Scoop(0);
  Serve();
  EXPECT_FALSE(dotsShow());
  FeedAll();
  Pay();
  EXPECT_FALSE(dotsShow());
  ASSERT_TRUE(WaitForCustomer());
  EXPECT_TRUE(dotsShow());

  // This tap leads to the kitchen, where the dots have to show as well.
  Tap(Tub(3));
  ASSERT_TRUE(WaitForStep(SceneType::KitchenScene));
  game->Wait(3);
  EXPECT_TRUE(dotsShow());
}

TEST_F(CounterTest, HoldingTLogsWhatIsUnderTheFingerAndHaltsOnlyAnEditor) {
  OpenShop();
  std::vector<std::string> lines;
  // The tub serves as the key of the subscription. The callback writes to a local vector, so it is
  // unsubscribed under the same key before the test ends.
  Log::OnLine.Subscribe(&Tub(0), [&](Log::Level, std::string_view line) { lines.emplace_back(line); });
  for (const bool editor : {false, true}) {
    Application::isEditor = editor;
    InputFeed::Key('t', true);
    Tap(Tub(0));
    // `std::exchange` empties the list as it is read, so the second round cannot pass on a line
    // logged in the first.
    EXPECT_THAT(std::exchange(lines, {}), testing::Contains("Tubs/Tub0/Touch"));
    // With the key held, a tap stops time in an editor (scale 0) and leaves it running elsewhere
    // (scale 1). Letting go of the key has to bring the scale back to 1.
    EXPECT_EQ(Time::Scale(), editor ? 0 : 1);
    InputFeed::Key('t', false);
    game->Wait(2);
    EXPECT_EQ(Time::Scale(), 1);
  }
  // The loop leaves `isEditor` true, so this silent tap shows that the key, not the editor, brings
  // the log line.
  Tap(Tub(0));
  EXPECT_THAT(lines, testing::IsEmpty());
  Log::OnLine.UnsubscribeAll(&Tub(0));
}

/// Emptying a tub deletes its baked picture at once, but the count reaches the file only with a payment.
TEST_F(CounterTest, ALastBallTakenAndNeverPaidForStillShowsItsFlavourAfterARestart) {
  constexpr Color32 kMagenta{255, 0, 255, 255};
  std::string save = Files::Read(Folders::Assets() + "/resources/savedata/savedata.xml").value();
  // `count` is the place of the first ball count after container 0's id. The replacement runs up
  // to the next `<`, so it covers the old number whatever its length: `<ballCount>12</ballCount>`
  // would become `<ballCount>1</ballCount>`.
  const std::size_t count = save.find("<ballCount>", save.find("<containerId>0<"));
  save.replace(count, save.find('<', count + 1) - count, "<ballCount>1");
  data.Write("savedata.xml", save);
  // Plain magenta averages to (1, 0, 1), which tells this picture apart from one drawn from the
  // tub's data.
  data.Write("texture/0", Image(64, 64, PixelFormat::Rgba, kMagenta).EncodePng());

  InEarlierRun([&] {
    OpenShop();
    EXPECT_THAT(ScoopLook(0), IsNear(Vec3(1, 0, 1), 0.02F)) << "the baked picture serves while it is there";
    game->Up();
    EXPECT_FALSE(Files::Exists(data / "texture/0"));
  });

  OpenShop();
  // Nothing was paid in the earlier run, so the file still grants one ball although its picture is
  // gone. That is the state in which the look has to come from the tastes.
  ASSERT_EQ(Tub(0).Data().ballCount, 1);
  const Vec3 look = Average(IcecreamTextureHelper::DrawBallTexture(Tub(0).Data()));
  // Without this check two white pictures would match each other and the test would pass.
  EXPECT_GT(glm::distance(look, Vec3(1)), 0.1F) << "a flavour, not a blank";
  EXPECT_THAT(ScoopLook(0), IsNear(look, 0.02F));
}

TEST_F(CounterTest, AnEmptiedTubBeckonsAndOnlyAShortTapOnItLeadsToTheKitchen) {
  OpenShop();
  // One ball in the tub means that a single scoop empties it.
  Tub(0).SetData({.containerId = 0, .tasteTypes = {TasteType::Mint}, .ballCount = 1});
  EXPECT_FALSE(The<Renderer>("Tub0/Plus").IsEnabled());
  Scoop(0);
  EXPECT_TRUE(The<Renderer>("Tub0/Plus").IsEnabled());
  EXPECT_EQ(CameraX(), 0);

  game->Down(PointOf(Tub(0)));
  // A quarter of a second is too long for a short tap, so the touch brings the hint instead of the
  // kitchen.
  game->Wait(0.25F);
  game->Up();
  const Animation& hint = The<Animation>("Tub0/Panel");
  EXPECT_TRUE(WaitUntil([&] { return hint.IsPlaying(); }, 2));
  EXPECT_FALSE(The<Animation>("Tub1/Panel").IsPlaying());

  // The swipe starts on the empty tub and covers 0.06 of the screen, more than the 0.04 that
  // already changed the sight in the first test.
  Swipe(PointOf(Tub(0)), PointOf(Tub(0)) - Vec2(0.06F, 0), 0.1F);
  game->Wait(2);
  EXPECT_EQ(CurrentStep(), SceneType::MakeIcecreamScene);
  EXPECT_EQ(Balls().size(), 1);
  EXPECT_EQ(Sight(), 1) << "an empty tub does not stop a swipe";
  // The hint has to stay still while the player is at another sight, hence the long watch before
  // swiping back.
  EXPECT_FALSE(WaitUntil([&] { return hint.IsPlaying(); }, 12));

  SwipeSight(-1);
  Tap(Tub(0));
  EXPECT_TRUE(WaitForStep(SceneType::KitchenScene));
  EXPECT_EQ(IcecreamSaveDataManager::chosenContainerId, 0);
}

}  // namespace
