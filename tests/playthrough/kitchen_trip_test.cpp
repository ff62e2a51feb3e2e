/*
 * Plays the way from an empty shop tub through the kitchen and back, and checks that the tub, the
 * save file, the baked picture and the ball on screen agree. The fixture adds ways to turn what is
 * drawn into pictures, and two measures compare these: the share of a taste's hue, and the mean
 * distance between colours. Further tests leave early, restart the game or let the writing fail.
 * The last suite presses Back at many moments around the end of the blend, and must end in a
 * working shop each time.
 */
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <vector>

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_texture.h"
#include "engine/render/rendering.h"
#include "game/gameplay/customer/icecream_animal_manager.h"
#include "game/gameplay/icecream/bake_texture_helper.h"
#include "game/gameplay/icecream/icecream.h"
#include "game/gameplay/icecream/icecream_ball.h"
#include "game/gameplay/icecream/icecream_texture_helper.h"
#include "game/gameplay/kitchen/blender/blender.h"
#include "game/gameplay/kitchen/ingredients/new_taste.h"
#include "game/gameplay/shop/camera_drag.h"
#include "game/gameplay/shop/icecream_container.h"
#include "game/shell/loader/custom_loader.h"
#include "game/shell/save/save_data_reader.h"
#include "game/shell/ui/ui_back_button.h"
#include "playthrough/shop_playthrough.h"
#include "toolkit/interaction/touch/input_detector.h"

namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Ge;
using testing::HasSubstr;
using testing::Lt;

constexpr int kEmptyTub = 3;  // in a new game

Vec3 Rgb(Color color) { return {color.r, color.g, color.b}; }

/// The part of these pixels that have about the hue of that taste.
float ShareOf(TasteType taste, const std::vector<Color32>& pixels) {
  // Taking the mean away leaves the hue without the brightness: (0.9, 0.6, 0.3) becomes (0.3, 0,
  // -0.3), and a grey becomes 0.
  const auto chroma = [](Vec3 rgb) { return rgb - (rgb.r + rgb.g + rgb.b) / 3; };
  const Vec3 wanted = chroma(Rgb(IcecreamTextureHelper::GetTasteColor(taste)));
  const auto near = [&](Color32 pixel) {
    const Vec3 found = chroma(Rgb(pixel.ToColor()));
    // Near grey the direction means little, so such pixels are left out before the angle is
    // compared.
    return glm::length(found) > 0.15F && Angle(found, wanted) < 15;
  };
  // Without pixels this is 0 / 0, a NaN, for which no comparison holds, so a check on an empty
  // list fails and does not pass by chance.
  return static_cast<float>(std::ranges::count_if(pixels, near)) / static_cast<float>(pixels.size());
}

float ShareOf(TasteType taste, const Image& picture) {
  std::vector<Color32> pixels;
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) pixels.push_back(picture.Pixel(x, y));
  }
  return ShareOf(taste, pixels);
}

/// The mean distance between the colours of two pictures of one size.
float Difference(const Image& a, const Image& b) {
  double sum = 0;
  for (int y = 0; y < a.Height(); ++y) {
    for (int x = 0; x < a.Width(); ++x)
      sum += glm::distance(Rgb(a.Pixel(x, y).ToColor()), Rgb(b.Pixel(x, y).ToColor()));
  }
  return static_cast<float>(sum / (a.Width() * a.Height()));
}

/// From the shop to the kitchen and back.
class KitchenTripTest : public ShopPlaythrough {
 protected:
  void TapEmptyTub(int id) {
    Tap(Tub(id));
    ASSERT_TRUE(WaitForStep(SceneType::KitchenScene));
  }

  /// The picture on a scoop taken from that tub.
  Image ScoopFrom(int id) {
    game->Down(PointOf(Tub(id)));
    // The scoop just taken is the last in the list, and its picture is read while the finger still
    // holds it.
    const auto* scoop = IcecreamBall::GetIcecreamBalls().back()->GetInChildren<Renderer>();
    Image picture = Flat(scoop->SharedMaterial()->MainTexture());
    game->Up();
    return picture;
  }

  // Draws the texture unlit at a fixed 512 by 512 and reads it back, so that textures stored in
  // different ways can be compared pixel by pixel.
  static Image Flat(std::shared_ptr<Texture> texture) {
    Material flat("shader/unlit");
    flat.SetMainTexture(std::move(texture));
    RenderTexture picture(512, 512);
    picture.Fill(flat);
    return picture.ReadPixels(PixelFormat::Rgb);
  }

  /// The pixels of the new flavour's ball as now shown: those that change when its models are switched off.
  static std::vector<Color32> ShownBall() {
    // The game runs no frame between the two captures, so nothing but the ball differs. A ball
    // pixel that happens to match what is behind it is left out.
    Rendering::DrawFrame();
    const Image with = Rendering::Capture();
    std::vector<Renderer*> ball;
    for (Renderer* renderer : The<NewTaste>().GetAllInChildren<Renderer>()) {
      // Collects the renderers that are enabled now, so that switching them on again afterwards
      // does not reveal any that were hidden. Particles are not part of the ball.
      if (renderer->IsEnabled() && !dynamic_cast<ParticleSystem*>(renderer)) ball.push_back(renderer);
    }
    for (Renderer* renderer : ball) renderer->SetEnabled(false);
    Rendering::DrawFrame();
    const Image without = Rendering::Capture();
    for (Renderer* renderer : ball) renderer->SetEnabled(true);

    std::vector<Color32> pixels;
    for (int y = 0; y < with.Height(); ++y) {
      for (int x = 0; x < with.Width(); ++x) {
        if (with.Pixel(x, y) != without.Pixel(x, y)) pixels.push_back(with.Pixel(x, y));
      }
    }
    return pixels;
  }

  /// Until the bake step has written its record and its picture.
  [[nodiscard]] bool WaitForBakeSaved() {
    return WaitForStep(SceneType::BakeTextureScene) &&
           WaitUntil([] { return !The<BakeTextureHelper>().IsSaving(); });
  }

  /// Empty when there is none.
  Image BakedPicture(int id) const {
    return Image::Decode(Files::Read(data / fmt::format("texture/{}", id)).value_or("")).value_or(Image());
  }

  bool Sparkles(int id) {
    const auto* sparkle = Tub(id).GetInChildren<ParticleSystem>();
    return WaitUntil([&] { return sparkle->ParticleCount() > 0; }, 2);
  }

  /// Leaves a scoop on the cone, and the tub empty.
  void UseUp(int id) {
    const Vec2 overCone(PointOf(*Icecream::Instance()).x, 0.7F);
    game->Down(PointOf(Tub(id)));
    game->Move(overCone, 0.4F);
    game->Wait(0.3F);
    game->Up();
    ASSERT_TRUE(WaitUntil([] { return Icecream::Instance()->IcecreamMade(); }));
    // The count is taken once, after the first scoop is on the cone. A tap that uses up nothing
    // leaves a ball over, which the check below reports.
    for (int left = Tub(id).Data().ballCount; left > 0; --left) {
      Tap(Tub(id));
      game->Wait(2);
    }
    ASSERT_EQ(Tub(id).Data().ballCount, 0);
  }

  static std::string ConeLook() { return FieldOf(*Icecream::Instance(), "lastConeIndex"); }
};

TEST_F(KitchenTripTest, AFullBlenderRefillsTheTubAndTheShopGoesOnWhereItWas) {
  constexpr int kTub = 6;
  OpenShop();
  Swipe({0.8F, 0.8F}, {0.2F, 0.8F});
  game->Wait(3);
  ASSERT_EQ(CameraDrag::Instance()->currentSightNum, 1);
  ASSERT_NO_FATAL_FAILURE(UseUp(kTub));
  const AnimalType customer = IcecreamAnimalManager::CurrentType();
  const std::string coneLook = ConeLook();
  // Held across two level loads, to see further down that the scoop on the cone still exists and
  // is still frozen there.
  const Ref<IcecreamBall> scoop = IcecreamBall::GetIcecreamBalls().front();
  const SaveData before = SaveDataReader::Read();

  TapEmptyTub(kTub);
  // Lost beside the jar, so mint may show up neither in the record nor in the pictures.
  Drop("MintTub", kBesideJar);
  Fill({"MangoTub", "WatermelonTub", "BlueberryTub", "OreoBowl", "CoffeeBowl", "OreoBowl"});
  Blend();
  ASSERT_TRUE(WaitForBakeSaved());
  // Captured during the bake step, while the new ball is on screen; the trip goes on to the shop
  // after it.
  const std::vector<Color32> shown = ShownBall();

  const SaveData saved = SaveDataReader::Read();
  const IcecreamContainerData& record = saved.containerDatas[kTub];
  EXPECT_EQ(record.containerId, kTub);
  EXPECT_THAT(record.tasteTypes, ElementsAre(TasteType::Mango, TasteType::Watermelon, TasteType::Blueberry));
  // Order and repeats are kept, so Oreo stands twice with Coffee between.
  EXPECT_THAT(record.addOnTypes,
              ElementsAre(AddOnSutffType::Oreo, AddOnSutffType::Coffee, AddOnSutffType::Oreo));
  EXPECT_NE(record.ballType, IcecreamBallType::None);
  EXPECT_EQ(record.ballCount, 11);
  EXPECT_EQ(saved.tasteDatas, before.tasteDatas);
  EXPECT_EQ(saved.addOnStuffDatas, before.addOnStuffDatas);

  const Image baked = BakedPicture(kTub);
  ASSERT_EQ(baked.Width(), 512);
  ASSERT_EQ(baked.Height(), 512);
  for (const TasteType taste : record.tasteTypes) {
    // Three tastes share the ball, so each needs a fair part and none may cover most of it.
    EXPECT_THAT(ShareOf(taste, baked), AllOf(Ge(0.1F), Lt(0.6F))) << EnumName(taste);
    EXPECT_GE(ShareOf(taste, shown), 0.1F) << EnumName(taste) << " on the ball shown";
  }
  // Makes sure a whole ball was captured; shares taken from a few stray pixels would say nothing.
  EXPECT_GT(shown.size(), 20'000U) << "the ball shown";
  EXPECT_LT(ShareOf(TasteType::Mint, baked), 0.03F);
  EXPECT_LT(ShareOf(TasteType::Mint, shown), 0.03F);

  ASSERT_TRUE(WaitForCustomer());
  EXPECT_EQ(Tub(kTub).Data(), record);
  EXPECT_TRUE(Sparkles(kTub));
  EXPECT_EQ(CameraDrag::Instance()->currentSightNum, 1);
  EXPECT_EQ(IcecreamAnimalManager::CurrentType(), customer);
  ASSERT_TRUE(scoop);
  EXPECT_EQ(scoop->State(), IcecreamBall::BallState::Freeze);
  // A finished flavour changes the cone, while leaving by Back keeps it as it was.
  EXPECT_NE(ConeLook(), coneLook);
  // The shop keeps the bake in blocks, which moves its colours by some 0.02 on average: as much as one drawn
  // afresh from the record differs from the bake.
  EXPECT_LT(Difference(ScoopFrom(kTub), Flat(IcecreamTextureHelper::GetBallTexture(record))), 0.001F);
}

TEST_F(KitchenTripTest, TheFlavourIsStillThereAfterARestart) {
  InEarlierRun([&] {
    OpenShop();
    TapEmptyTub(kEmptyTub);
    Fill({"BlueberryTub", "BananaBowl"});
    Blend();
    // The run ends as the bake step begins, without waiting for the save, so closing the game
    // there must not lose the flavour.
    ASSERT_TRUE(WaitForStep(SceneType::BakeTextureScene));
  });
  OpenShop();
  EXPECT_THAT(Tub(kEmptyTub).Data().tasteTypes, ElementsAre(TasteType::Blueberry));
  EXPECT_THAT(Tub(kEmptyTub).Data().addOnTypes, ElementsAre(AddOnSutffType::Banana));
  EXPECT_EQ(Tub(kEmptyTub).Data().ballCount, 11);
  const Image baked = BakedPicture(kEmptyTub);
  ASSERT_FALSE(baked.IsEmpty());
  // With a single taste most of the picture has its hue, and the add-on takes some of the rest.
  EXPECT_GT(ShareOf(TasteType::Blueberry, baked), 0.6F);
  EXPECT_LT(
      Difference(ScoopFrom(kEmptyTub), Flat(IcecreamTextureHelper::GetBallTexture(Tub(kEmptyTub).Data()))),
      0.001F);
}

TEST_F(KitchenTripTest, BackLeavesTheTubEmptyAndTheConeAsItWasAndTheNextVisitStartsAfresh) {
  OpenShop();
  const std::string coneLook = ConeLook();
  TapEmptyTub(kEmptyTub);
  Fill({"MintTub", "MintTub", "MintTub"});
  // Leaves before the blend, so the three tastes already in the jar must reach neither the tub nor
  // the next visit.
  Tap(The<UIBackButton>());

  ASSERT_TRUE(WaitForCustomer());
  EXPECT_EQ(Tub(kEmptyTub).Data().ballCount, 0);
  EXPECT_FALSE(Sparkles(kEmptyTub));
  EXPECT_EQ(ConeLook(), coneLook);
  EXPECT_TRUE(BakedPicture(kEmptyTub).IsEmpty());

  TapEmptyTub(kEmptyTub);
  Drop("VanillaTub");
  EXPECT_THAT(The<NewTaste>().GetTasteTypes(), ElementsAre(TasteType::Vanilla));
}

TEST_F(KitchenTripTest, OnAFullDiskTheOldFilesStayWholeAndTheChildStillGetsTheFlavour) {
  std::vector<std::string> errors;
  OpenShop();
  TapEmptyTub(kEmptyTub);
  // Named after the tub, so the bake would replace this file.
  data.Write("texture/3", "an older picture");
  const auto oldSave = Files::Read(data / "savedata.xml");
  Log::OnLine.Subscribe(&The<Blender>(), [&](Log::Level level, std::string_view line) {
    if (level == Log::Level::Error) errors.emplace_back(line);
  });
  Drop("MangoTub");
  Blend();

  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // Caps every file the process writes at 100 bytes, which stands for the full disk. The hard
  // limit stays, or the soft one could not be raised again.
  const rlimit tiny{100, usual.rlim_max};
  // Writing past the limit raises this signal, which ends the process by default; ignored, it lets
  // the write fail with an error instead.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tiny);
  const bool baked = WaitForBakeSaved();
  // Restored before any assertion, since a failed ASSERT leaves the test at once and the limit
  // would stay for what runs next.
  setrlimit(RLIMIT_FSIZE, &usual);

  ASSERT_TRUE(baked);
  // One error for each file, the record before the picture: a failed record does not keep the
  // picture from being tried.
  EXPECT_THAT(errors, ElementsAre(HasSubstr("savedata.xml"), HasSubstr("texture/3")));
  EXPECT_EQ(Files::Read(data / "texture/3"), "an older picture");
  EXPECT_EQ(Files::Read(data / "savedata.xml"), oldSave);
  ASSERT_TRUE(WaitForCustomer());
  // The shop has the flavour although neither file could be written, so it does not depend on
  // reading them back.
  EXPECT_EQ(Tub(kEmptyTub).Data().ballCount, 11);
  EXPECT_GT(ShareOf(TasteType::Mango, ScoopFrom(kEmptyTub)), 0.6F);
}

/// The parameter is in frames since the blend ended; the show begins after 90.
class KitchenBackTest : public KitchenTripTest, public testing::WithParamInterface<int> {};

TEST_P(KitchenBackTest, EndsInTheShopWithTouchesWorking) {
  OpenShop();
  TapEmptyTub(kEmptyTub);
  Drop("MintTub");
  if (GetParam() < 0) {
    // The finger is on the blender, so it takes the device's key. The blend ends behind the loading
    // animation.
    PressButton();
    ASSERT_TRUE(WaitUntil([] { return std::stof(FieldOf(The<Blender>(), "splashHeight")) > 1.15F; }));
    game->Back();
    game->Wait(0.3F);
    game->Up();
  } else {
    Blend();
    // Counts from 2, so a parameter of 2 taps without a further frame and 8 runs six more.
    for (int frame = 2; frame < GetParam(); ++frame) game->RunFrame();
    Tap(The<UIBackButton>());
  }
  const bool wentBack = CustomLoader::IsLoading();
  // At 89, 90 and 91 either outcome is accepted, as the tap falls on the change of step; the
  // checks below then go by what really happened. From 88 down it must go back, from 92 up it must
  // not.
  if (std::abs(GetParam() - 90) > 1) {
    EXPECT_EQ(wentBack, GetParam() < 90);
  }

  std::vector<SceneType> steps;
  for (int frame = 0; frame < 900; ++frame) {
    // Notes a step when it changes, so a step that lasts many frames is listed once and a second
    // visit would be listed again.
    if (steps.empty() || steps.back() != CurrentStep()) steps.push_back(CurrentStep());
    game->RunFrame();
  }
  // By 210 frames the show may be over before the recording starts, so at 230 it is not expected;
  // at 160 it still is.
  EXPECT_THAT(steps, Contains(SceneType::ShowNewTasteScene).Times(!wentBack && GetParam() < 210 ? 1 : 0));
  EXPECT_THAT(steps, Contains(SceneType::None).Times(1)) << "one level load";
  ASSERT_EQ(steps.back(), SceneType::MakeIcecreamScene);
  // The tub is either untouched or full, and the save file agrees with the shop.
  EXPECT_EQ(Tub(kEmptyTub).Data().ballCount, wentBack ? 0 : 11);
  EXPECT_EQ(SaveDataReader::Read().containerDatas[kEmptyTub].ballCount, wentBack ? 0 : 11);
  // Proves that touches get through again: an answered tap leaves ten balls in this tub.
  Tap(Tub(0));
  EXPECT_EQ(Tub(0).Data().ballCount, 10);
}

// The negative value takes the path with the finger still on the button; the others lie close
// together around 90, where the show begins, and spread out after it.
INSTANTIATE_TEST_SUITE_P(AtEveryMoment, KitchenBackTest,
                         testing::Values(-1, 2, 8, 60, 88, 89, 90, 91, 92, 160, 230));

}  // namespace
