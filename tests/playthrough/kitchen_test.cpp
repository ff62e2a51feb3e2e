/*
 * Opens the kitchen without the shop before it and plays it with drops, swipes and holds of the
 * button. A piece that lands in the jar enters NewTaste, which takes up to three tastes and three
 * add-ons; holding the button then raises the splash until the blend is done and the next step
 * begins. The tests follow this path to different points and read the page, the splash height, the
 * camera, the sounds and the materials on the way.
 */
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "game/gameplay/icecream/icecream_texture_helper.h"
#include "game/gameplay/kitchen/blender/blender.h"
#include "game/gameplay/kitchen/blender/blender_button.h"
#include "game/gameplay/kitchen/ingredients/add_on_stuff.h"
#include "game/gameplay/kitchen/ingredients/ingredient_holder.h"
#include "game/gameplay/kitchen/ingredients/new_taste.h"
#include "game/gameplay/kitchen/ingredients/original_taste.h"
#include "game/gameplay/kitchen/pages/kitchen_page_helper.h"
#include "game/shell/save/save_data_reader.h"
#include "game/shell/sound/sound_manager.h"
#include "playthrough/kitchen_playthrough.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

/// The game opened on the kitchen itself, on the narrowest screen.
class KitchenTest : public KitchenPlaythrough {
 protected:
  void SetUp() override {
    // The size must be set before Open(). A failed assertion in SetUp() keeps the test body from
    // running on a kitchen that never came up.
    options.size = {576, 1024};
    Open("kitchenlevel");
    ASSERT_TRUE(WaitForStep(SceneType::KitchenScene));
  }

  /// From 0, with a fraction between pages.
  static float Page() { return The<KitchenPageHelper>().GetPosition() * 3; }
  static float SplashHeight() { return std::stof(FieldOf(The<Blender>(), "splashHeight")); }
  static Vec3 CameraPosition() { return Camera::Main()->Object().Position(); }
  static const Material& MaterialOf(std::string_view path) { return *The<Renderer>(path).SharedMaterial(); }

  static bool IngredientsAreOutOfSight() {
    return std::ranges::all_of(Scene::FindAll<IngredientHolder>(), [](const IngredientHolder* holder) {
      // Viewport y is 0 at the lower edge, so a holder counts as gone when even the point 1.4
      // above its position is below the view.
      return Camera::Main()->WorldToViewportPoint(holder->Object().Position() + kUp * 1.4F).y < 0;
    });
  }
};

TEST_F(KitchenTest, EveryHolderGivesItsOwnPieceAndOneDroppedBesideTheJarIsLost) {
  const std::vector<IngredientHolder*> holders = Scene::FindAll<IngredientHolder>();
  ASSERT_EQ(holders.size(), 24);
  for (const IngredientHolder* holder : holders) {
    Drop(holder->Object().name, kBesideJar);
    auto& piece = The<StuffInBlender>();
    // A piece without an OriginalTaste is an add-on, so the name to expect is built from the other
    // enum: Mint gives "MintTub", Kiwi "KiwiBowl".
    const auto* taste = piece.Get<OriginalTaste>();
    EXPECT_EQ(holder->Object().name, taste
                                         ? fmt::format("{}Tub", EnumName(taste->GetTasteType()))
                                         : fmt::format("{}Bowl", EnumName(piece.Get<AddOnStuff>()->Type())));
    // The lost piece must be gone before the next drop, or the next The<StuffInBlender>() could
    // find this one instead.
    ASSERT_TRUE(WaitUntil([] { return !Scene::Find<StuffInBlender>(); }, 3));
  }
  EXPECT_THAT(The<NewTaste>().GetTasteTypes(), IsEmpty());
  EXPECT_THAT(The<NewTaste>().GetAddOnStuffTypes(), IsEmpty());
  EXPECT_THAT(Scene::FindObject("Lid")->Up(), IsNear(kUp, 1e-3F));
}

TEST_F(KitchenTest, SloppyDropsGoInButTapsDoNot) {
  // The second tap on the vanilla tub comes while it still rests, so three taps give two pieces.
  for (const char* tub : {"StrawberryTub", "VanillaTub", "VanillaTub"})
    Tap(TouchPoint(*Scene::FindObject(tub)));
  EXPECT_EQ(Scene::FindAll<StuffInBlender>().size(), 2) << "a holder rests for half a second";
  game->Wait(1);
  EXPECT_THAT(The<NewTaste>().GetTasteTypes(), IsEmpty());

  // Both drops are let go 0.26 to one side of the jar's middle, at 0.5, and still have to go in.
  Drop("MintTub", {0.24F, 0.97F});
  Drop("MintTub", {0.76F, 0.48F});
  EXPECT_THAT(The<NewTaste>().GetTasteTypes(), ElementsAre(TasteType::Mint, TasteType::Mint));
  const std::vector<std::string> sounds = Audio::TakeStartedClips();
  // The clips go back to the opening, so two of them also means that the tapped pieces made no
  // such sound.
  EXPECT_THAT(sounds, Contains(StartsWith("sound/kitchen/ballbuild")).Times(2));
}

TEST_F(KitchenTest, PagesSnapToTheFirstOneMetAndStopAtTheEnds) {
  // Each swipe starts on the page the last one left. The first is too short to turn, the second
  // pulls back from page 0, the fourth crosses more than the whole screen and still turns one
  // page, and the sixth pushes on from the last page.
  const struct {
    float from, to;
    int page;
  } swipes[] = {{0.5F, 0.45F, 0}, {0.1F, 0.9F, 0}, {0.6F, 0.4F, 1}, {0.99F, -0.4F, 2},
                {0.6F, 0.4F, 3},  {0.9F, 0.1F, 3}, {0.4F, 0.6F, 2}};
  for (const auto& swipe : swipes) {
    Swipe({swipe.from, 0.7F}, {swipe.to, 0.7F});
    game->Wait(0.2F);
    EXPECT_NEAR(Page(), swipe.page, 1e-3) << swipe.from << " to " << swipe.to;
  }
  Swipe(PointOf(The<BlenderButton>()), {0.1F, 0.5F});
  EXPECT_NEAR(Page(), 2, 1e-3) << "the button keeps its touches";
}

TEST_F(KitchenTest, FullOfTastesItOffersOnlyAddOns) {
  Fill({"MintTub", "MangoTub", "MintTub"});
  // The third taste turns to the add-ons by itself, and the way back is then closed because no
  // more tastes fit.
  EXPECT_NEAR(Page(), 2, 1e-3);
  TurnPage(-1);
  EXPECT_NEAR(Page(), 2, 1e-3);

  Fill({"KiwiBowl", "AlmondBowl"});
  // Five pieces leave one place free, so the holders stay; the sixth sends them away and brings
  // the camera in.
  EXPECT_FALSE(IngredientsAreOutOfSight());
  Drop("BananaBowl");
  game->Wait(0.5F);
  EXPECT_TRUE(IngredientsAreOutOfSight());
  EXPECT_THAT(CameraPosition(), IsNear(Scene::FindObject("BlenderView")->Position(), 1e-3F));
}

TEST_F(KitchenTest, FullOfAddOnsItOffersOnlyTastesAndDoesNotBlendWithoutOne) {
  Fill({"AlmondBowl", "CoffeeBowl", "WalnutsBowl"});
  EXPECT_NEAR(Page(), 1, 1e-3);
  TurnPage(1);
  EXPECT_NEAR(Page(), 1, 1e-3);

  game->Wait(1);
  // Pressed directly, since PressButton() would wait for the button to be armed, which does not
  // happen without a taste.
  game->Down(PointOf(The<BlenderButton>()));
  game->Wait(1);
  EXPECT_EQ(SplashHeight(), 0);
  game->Up();

  Drop("VanillaTub");
  Blend();
  game->Wait(1.1F);
  EXPECT_TRUE(IngredientsAreOutOfSight());
}

TEST_F(KitchenTest, ShortHoldsAddUpAndDrainAndLeaveEverythingAtRest) {
  Fill({"VanillaTub", "MintTub", "OreoBowl", "ChocolateCookieBowl"});
  game->Wait(1);
  const Vec3 rest = CameraPosition();
  PressButton();
  game->Wait(0.3F);
  EXPECT_NE(CameraPosition(), rest);
  game->Up();
  // The end sound does not start from its beginning: after a hold of 0.3 seconds it is already at
  // 0.7.
  EXPECT_NEAR(The<AudioSource>("blendend").PlaybackTime(), 0.7F, 0.05F);
  EXPECT_FALSE(The<ParticleSystem>("Crumbs").IsPlaying());

  const Color vanilla = IcecreamTextureHelper::GetTasteColor(TasteType::Vanilla);
  // The front shows the latest taste before the earlier one, and the rear takes the first taste at
  // 0.7 of its brightness.
  EXPECT_EQ(MaterialOf("FrontSplash").GetColor("_Color2"),
            IcecreamTextureHelper::GetTasteColor(TasteType::Mint));
  EXPECT_EQ(MaterialOf("FrontSplash").GetColor("_Color3"), vanilla);
  EXPECT_EQ(MaterialOf("RearSplash").GetColor("_Color1"), vanilla * 0.7F);

  PressButton();
  game->Wait(1.5F);
  // The height carries over from the first hold, because the second press follows the release too
  // soon for it to drain: 1.8 seconds' worth and not 1.5.
  EXPECT_NEAR(SplashHeight(), (0.3F + 1.5F) * std::stof(FieldOf(The<Blender>(), "splashRiseSpeed")), 0.03F);
  EXPECT_NEAR(The<AudioSource>("blendloop").Volume(), 0.4F, 1e-3F);
  EXPECT_TRUE(SoundManager::IsPlaying("blendloop"));
  EXPECT_TRUE(The<ParticleSystem>("OreoPiece/Crumbs").IsPlaying());
  EXPECT_FALSE(The<ParticleSystem>("ChocolateDrops").IsPlaying());
  game->Up();

  game->Wait(2.9F);
  EXPECT_LE(SplashHeight(), 0);
  EXPECT_FALSE(SoundManager::IsPlaying("blendloop"));
  EXPECT_FALSE(The<ParticleSystem>("Crumbs").IsPlaying());
  // Compared exactly, not nearly: the shaking may leave no trace, or it would add up over many
  // holds.
  EXPECT_EQ(CameraPosition(), rest);
  EXPECT_THAT(Scene::FindObject("Machine")->Up(), IsNear(kUp, 1e-4F));
  // After 2.9 seconds the hint is still off, and 0.4 later it has begun, which puts its return
  // between 2.9 and 3.3.
  EXPECT_EQ(MaterialOf("Machine/Button").GetFloat("_Blend"), 0);
  game->Wait(0.4F);
  EXPECT_GT(MaterialOf("Machine/Button").GetFloat("_Blend"), 0) << "the hint is back after three seconds";
}

TEST_F(KitchenTest, SixPiecesWhirlRoundAndStayInTheGlass) {
  Fill({"MintTub", "MangoTub", "PeachTub", "OreoBowl", "MMsBowl", "BananaBowl"});
  game->Wait(1);
  const std::vector<StuffInBlender*> pieces = Scene::FindAll<StuffInBlender>();
  ASSERT_EQ(pieces.size(), 6);
  std::vector<Bounds> ranges;
  // Each range starts as a single point, so it grows from where the piece lies and not from the
  // origin.
  for (const auto* piece : pieces) ranges.push_back({piece->Object().Position(), piece->Object().Position()});

  PressButton();
  ASSERT_TRUE(WaitUntil([&] {
    // The condition does work as well: it widens the ranges each time it is asked, until the blend
    // is done.
    for (size_t i = 0; i < pieces.size(); ++i) ranges[i].Include(pieces[i]->Object().Position());
    return FieldOf(The<Blender>(), "blendDone") == "true";
  }));
  for (const Bounds& range : ranges) {
    EXPECT_GT(range.Size().y, 0.8F);
    // The glass, less the radius of a piece.
    EXPECT_GT(range.min.y, 1.85F);
    EXPECT_LT(range.max.y, 3.5F);
    // The farthest the piece gets from the middle on either side: from -0.6 to 0.5 gives 0.6.
    EXPECT_LT(std::max(-range.min.x, range.max.x), 0.7F);
  }
}

TEST_F(KitchenTest, PiecesThatAreKnockedOutOfTheJarStillCount) {
  Fill({"MintTub", "OreoBowl"});
  // Far outside the jar, so the pieces disappear. What they stand for was noted when they went in
  // and must survive them.
  for (const auto* piece : Scene::FindAll<StuffInBlender>()) piece->Object().SetPosition({4, 0, -6});
  ASSERT_TRUE(WaitUntil([] { return !Scene::Find<StuffInBlender>(); }));

  Blend();
  ASSERT_TRUE(WaitForStep(SceneType::ShowNewTasteScene));
  EXPECT_THAT(The<NewTaste>().data.tasteTypes, ElementsAre(TasteType::Mint));
  EXPECT_THAT(The<NewTaste>().data.addOnTypes, ElementsAre(AddOnSutffType::Oreo));
}

TEST_F(KitchenTest, AHoldThatBeginsWhileTheCameraMovesInDoesNotPullItBack) {
  Fill({"MintTub", "MintTub", "MintTub", "KiwiBowl"});
  game->Wait(1);
  Fill({"KiwiBowl", "KiwiBowl"});
  const Vec3 focus = Scene::FindObject("BlenderView")->Position();
  // Makes sure the camera is still on its way; had it arrived, the rest would pass without testing
  // anything. The press must then not take this halfway position for the place to return to.
  ASSERT_THAT(CameraPosition(), testing::Not(IsNear(focus, 0.5F)));
  PressButton();
  game->Wait(1);
  ASSERT_GT(SplashHeight(), 0);
  game->Up();
  EXPECT_THAT(CameraPosition(), IsNear(focus, 1e-3F));
}

TEST_F(KitchenTest, ACancelledTouchEndsWhatItWasDoing) {
  // No Up() follows a cancel, so whatever the touch was doing has to end by itself within the two
  // seconds.
  const auto cancel = [&] {
    InputFeed::CancelAll();
    game->Wait(2);
  };
  game->Down(kOverJar);
  game->Move(kOverJar - Vec2(0.04F, 0), 0.1F);
  cancel();
  EXPECT_NEAR(Page(), 0, 1e-3);

  game->Down(TouchPoint(*Scene::FindObject("MintTub")));
  game->Move(kOverJar, 0.3F);
  cancel();
  // A piece held over the jar falls in when its touch is cancelled, just as when it is let go.
  EXPECT_THAT(The<NewTaste>().GetTasteTypes(), ElementsAre(TasteType::Mint));

  PressButton();
  game->Wait(0.5F);
  cancel();
  EXPECT_LE(SplashHeight(), 0);
}

TEST_F(KitchenTest, TheShowDrawsTheNewFlavourAndItsStarsOnceAboveTheVeil) {
  // Names the running cameras that draw to the screen and include the object's layer. A single
  // name in the result means the object is drawn once, and the layer is looked up on each call, so
  // a change of layer shows.
  const auto seenBy = [](std::string_view path) {
    std::vector<std::string> cameras;
    for (const Camera* camera : Scene::FindAll<Camera>()) {
      if (camera->IsRunning() && !camera->targetTexture &&
          camera->cullingMask.Contains(Scene::FindObject(path)->layer))
        cameras.push_back(camera->Object().name);
    }
    return cameras;
  };
  Drop("MintTub");
  EXPECT_THAT(seenBy("NewTaste/Ball"), ElementsAre("MainCamera"));
  Blend();
  ASSERT_TRUE(WaitForStep(SceneType::ShowNewTasteScene));
  ASSERT_TRUE(WaitUntil([] { return Scene::FindObject("Celebration")->IsActive(); }));
  EXPECT_THAT(seenBy("NewTaste/Ball"), ElementsAre("IcecreamCamera"));
  EXPECT_THAT(seenBy("Celebration"), ElementsAre("IcecreamCamera"));
}

TEST_F(KitchenTest, AFlavourForNoTubIsShownButNotSaved) {
  // No tub was tapped on the way here, so the bake has no tub to write to; the save must still be
  // the original data at the end.
  Drop("MintTub");
  EXPECT_FALSE(The<Renderer>("NewTaste/Ball").IsEnabled());
  Blend();
  ASSERT_TRUE(WaitForStep(SceneType::BakeTextureScene));
  EXPECT_TRUE(The<Renderer>("NewTaste/Ball").IsEnabled());
  EXPECT_FALSE(The<Renderer>("MintScoop/Piece").IsEnabled());
  EXPECT_TRUE(SaveDataReader::Read().originalData);
}

}  // namespace
