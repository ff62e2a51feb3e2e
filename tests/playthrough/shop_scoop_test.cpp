/*
 * Follows balls from the tub to the customer: how they grow, fall, land, stack, get lost or
 * caught, and how they are eaten and priced. The tests place balls by `ByCone` and read their
 * places from the cone's rim. Where a ball must still be in the air, they lift the finger with
 * `game->Up()`, since `LetGo` would wait for it to settle. Parameterised tests repeat the tower on
 * two screen shapes and the landing for four combinations of place and tilt.
 */
#include "engine/animation/animation.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "game/gameplay/icecream/icecream.h"
#include "game/gameplay/icecream/icecream_bounce_helper.h"
#include "game/gameplay/icecream/icecream_drop_guide.h"
#include "game/gameplay/icecream/icecream_texture_helper.h"
#include "game/shell/save/icecream_save_data_manager.h"
#include "game/shell/ui/in_game_ui.h"
#include "game/shell/ui/ui_button.h"
#include "playthrough/shop_playthrough.h"

namespace {

using BallState = IcecreamBall::BallState;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class ScoopTest : public ShopPlaythrough {
 protected:
  // The button counts as shown when it takes touches.
  static bool DoneIsShown() { return InGameUI::GetUIButton(UIButtonType::Done)->IsTouchable(); }
  static Vec3 FromRim(const IcecreamBall* ball) { return ball->Object().LocalPosition(); }
};

// The parameter is the screen's width in pixels; the height stays at 1024.
class TowerTest : public ScoopTest, public testing::WithParamInterface<int> {};

TEST_P(TowerTest, SixSloppyDropsStandInViewAndStayUpWhileTheyAreEaten) {
  options.size = {GetParam(), 1024};
  OpenShop();
  // Beside the cone, on the trolley, far above, and inside the tower; all of the largest size.
  for (int i = 0;
       const Vec2 miss : {Vec2(-1.1F, 0), {0.1F, -0.8F}, {1.1F, 2}, {-0.5F, 3.2F}, {0, 0.8F}, {0.9F, 0.3F}}) {
    // The tubs take turns as 0, 1, 2, 0, 1, 2. `i` is already one higher when the count is
    // checked, so it equals the number of balls built. The second on the tub lets each ball reach
    // its largest size.
    Carry(i++ % 3, ByCone(miss), 1);
    LetGo();
    ASSERT_EQ(CountBalls(BallState::Freeze), i) << "dropped at " << WriteData(miss);
  }
  game->Wait(1);

  const auto expectTower = [](float pitch) {
    // `below` starts one pitch under the lowest ball's place, so that ball is expected near 0.15:
    // with a pitch of 0.5 it starts at -0.35. After that each ball is measured from the real place
    // of the one beneath, so small errors do not add up.
    for (float below = 0.15F - pitch; const IcecreamBall* ball : Balls()) {
      EXPECT_NEAR(FromRim(ball).x, 0, 0.2F);
      EXPECT_NEAR(FromRim(ball).y - below, pitch, 0.15F);
      EXPECT_NEAR(FromRim(ball).z, 0, 0.01F);
      below = FromRim(ball).y;
    }
    const Bounds top = Balls().back()->GetInChildren<Renderer>()->WorldBounds();
    // The upper edge of the top ball has to stay under the top of the screen, which is at 1.
    EXPECT_LT(ByCone({0, top.max.y - Icecream::Instance()->Object().Position().y}).y, 1);
  };
  expectTower(0.5F);

  // The tower is full: beside it, inside it or on its top, one more falls in front of the counter.
  for (const Vec2 place : {Vec2(0.9F, 1), {0, 1.5F}, {0, 3.4F}}) {
    Carry(0, ByCone(place));
    game->Up();
    // The wait ends when the extra ball is removed or has dropped below the screen's lower edge.
    // The count of 7 that follows demands the second: the ball must leave the view before it
    // disappears.
    ASSERT_TRUE(WaitUntil([] { return Balls().size() == 6 || PointOf(*Balls().back()).y < 0; }, 2));
    ASSERT_EQ(Balls().size(), 7);
    EXPECT_LT(FromRim(Balls().back()).z, -2.5F);
    game->Wait(1);
    ASSERT_EQ(Balls().size(), 6);
  }

  Serve();
  // Six balls shrink to one. The bites take one from the middle, then the lowest, then the top one
  // (index 3 of four), then twice the lowest. The tower has to close up after each.
  for (const std::size_t bite : {2, 0, 3, 0, 0}) {
    const std::size_t before = Balls().size();
    Tap(*Balls()[bite]);
    game->Wait(2);
    ASSERT_EQ(Balls().size(), before - 1);
    expectTower(0.45F);
  }
}

// The widths give a 9:16 and a 3:4 screen.
INSTANTIATE_TEST_SUITE_P(BothShapes, TowerTest, testing::Values(576, 768));

TEST_F(ScoopTest, ABallShowsAtOnceAndGrowsOnlyWhileTheFingerIsOnItsTub) {
  OpenShop();
  game->Down(PointOf(Tub(0)));
  ASSERT_EQ(Balls().size(), 1);
  EXPECT_THAT(PointOf(*Balls()[0]), IsNear(PointOf(Tub(0)), 0.03F));
  // The tub's count drops as soon as the ball is taken, not when it lands, and the fill objects
  // follow it.
  EXPECT_EQ(IcecreamSaveDataManager::GetContainerData()[0].ballCount, 10);
  EXPECT_TRUE(Scene::FindObject("Tub0/Fill10")->IsActive());
  EXPECT_FALSE(Scene::FindObject("Tub0/Fill11")->IsActive());

  const auto size = [] { return Balls()[0]->Object().LocalScale().x; };
  const float atFirst = size();
  game->Wait(0.15F);
  // The finger leaves the tub quickly, so that hardly any growth falls into the move.
  game->Move({0.1F, 0.7F}, 0.05F);
  const float onLeaving = size();
  game->Wait(1);
  EXPECT_GT(onLeaving, atFirst + 0.05F);
  // The sizes are compared exactly, because growth has to stop altogether once the finger is off
  // the tub.
  EXPECT_EQ(size(), onLeaving);
  EXPECT_THAT(PointOf(*Balls()[0]), IsNear(Vec2(0.1F, 0.7F), 0.01F));
  EXPECT_EQ(Camera::Main()->Object().Position().x, 0) << "a scoop is no swipe";
}

TEST_F(ScoopTest, AWellAimedBallFallsFromRestHoweverFastTheFingerWas) {
  OpenShop();
  game->Down(PointOf(Tub(0)));
  // The finger covers the way to the cone in 0.05 seconds. A ball that took over this speed would
  // be far off after one frame.
  game->Move(ByCone({0, 0.4F}), 0.05F);
  game->Up();
  const float released = FromRim(Balls()[0]).y;
  game->RunFrame();
  // This allows a drop of up to 0.011 and a rise of up to 0.001 in the first frame, which is what
  // a start from rest gives.
  EXPECT_NEAR(FromRim(Balls()[0]).y, released - 0.005F, 0.006F);
  game->Wait(0.3F);
  EXPECT_EQ(CountBalls(BallState::Freeze), 1);
}

TEST_F(ScoopTest, ALandingSquashesAndSplashesInTheBallsTastes) {
  OpenShop();
  Scoop(0);
  // The squash is caught in the middle here. By 0.4 seconds later the pivot must be back at
  // exactly scale 1 and position 0.
  game->Wait(0.15F);
  const SceneObject& pivot = The<IcecreamBounceHelper>().Object();
  EXPECT_LT(pivot.LocalScale().y, 0.9F);
  std::vector<Color> splash;
  for (const auto* drops : pivot.GetAllInChildren<ParticleSystem>()) {
    if (drops->ParticleCount() > 0) splash.push_back(drops->startColor);
  }
  const Color strawberry = IcecreamTextureHelper::GetTasteColor(TasteType::Strawberry);
  const Color vanilla = IcecreamTextureHelper::GetTasteColor(TasteType::Vanilla);
  // Three particle systems share the two tastes in turn, so the third starts again with
  // strawberry.
  EXPECT_THAT(splash, ElementsAre(strawberry, vanilla, strawberry));

  game->Wait(0.4F);
  EXPECT_EQ(pivot.LocalScale(), Vec3(1));
  EXPECT_EQ(pivot.LocalPosition(), Vec3(0));

  Scoop(0);
  EXPECT_THAT(Icecream::Instance()->GetColors(), ElementsAre(strawberry, vanilla));
  // Asking for the colours also uses them up, so the second call gets none. Reading them twice for
  // one landing would lose them.
  EXPECT_THAT(Icecream::Instance()->GetColors(), IsEmpty());
}

struct LandingCase {
  float beside;  // the first ball's centre; the sensors meet half a unit above it
  float tilt;    // of the device, in g to the right
  bool landsOnTop;
};

// Each case sets up one ball, tilts the device and drops a second ball beside the first.
class LandingTest : public ScoopTest, public testing::WithParamInterface<LandingCase> {};

TEST_P(LandingTest, AnUnguidedBallLandsOnAnotherOnlyWithinThirtyDegreesOfUp) {
  OpenShop();
  Scoop(0);
  InputFeed::Tilt({GetParam().tilt, -0.8F, 0});
  game->Wait(1);
  const Vec2 first = FromRim(Balls()[0]);
  Carry(1, ByCone(first + Vec2(GetParam().beside, 0.6F)));
  // The guide would steer the ball onto the ice cream. The frame that follows lets its removal
  // take effect before the finger is lifted.
  Balls().back()->Get<IcecreamDropGuide>()->Destroy();
  game->RunFrame();
  LetGo();
  EXPECT_EQ(FromRim(Balls().back()).y > first.y + 0.3F, GetParam().landsOnTop);
}

// At half a unit of height, 0.22 to the side is about 24 degrees and 0.34 about 34, so on a level
// device only the first is within 30. A tilt of 0.6 against 0.8 turns up by about 37 degrees to
// the left. The ball on the right is then about 61 degrees off and slides down, while the one on
// the left is about 3 off and stays on top.
INSTANTIATE_TEST_SUITE_P(Drops, LandingTest,
                         testing::Values(LandingCase{0.22F, 0, true}, LandingCase{-0.34F, 0, false},
                                         LandingCase{0.22F, 0.6F, false}, LandingCase{-0.34F, 0.6F, true}));

TEST_F(ScoopTest, ABallDroppedFarFromTheConeIsLostUnlessItIsCaught) {
  OpenShop();
  Carry(0, {0.1F, 0.8F});
  LetGo();
  EXPECT_THAT(Balls(), IsEmpty());
  EXPECT_THAT(Audio::TakeStartedClips(), Contains("sound/shop/balldrop"));
  EXPECT_FALSE(DoneIsShown());

  // Caught in the ice cream's world, let go over the tubs, and caught once more.
  Carry(0, ByCone({0, 3}));
  // Each round lets go, gives the ball a tenth of a second to fall and touches it where it is
  // then. `None` shows that it is held again and that the touch took no new ball.
  for (const Vec2 to : {Vec2(0.5F, 0.35F), ByCone({0, 1})}) {
    game->Up();
    game->Wait(0.1F);
    game->Down(PointOf(*Balls()[0]));
    ASSERT_EQ(CountBalls(BallState::None), 1);
    game->Move(to, 0.3F);
    EXPECT_THAT(PointOf(*Balls()[0]), IsNear(to, 0.02F));
  }
  EXPECT_EQ(Camera::Main()->Object().Position().x, 0) << "a catch is no swipe";
  LetGo();
  EXPECT_EQ(CountBalls(BallState::Freeze), 1);
  EXPECT_TRUE(DoneIsShown());
}

TEST_F(ScoopTest, ABallStillFallingAtDoneIsNeitherBuiltNorPaidFor) {
  OpenShop();
  Scoop(0);
  game->Wait(1);
  const std::string price = FieldOf(*Icecream::Instance(), "price");
  Carry(1, ByCone({0, 1.3F}));
  game->Up();
  // `Tap` instead of `Press`, because `Press` waits 0.6 seconds first and the ball would have
  // landed by then.
  Tap(*InGameUI::GetUIButton(UIButtonType::Done));
  ASSERT_TRUE(WaitUntil([] { return CountBalls(BallState::EnableEat) > 0; }));
  EXPECT_EQ(Balls().size(), 1);
  FeedAll();
  // The price was read while one ball was built, so the falling second ball must add nothing.
  EXPECT_EQ(std::to_string(IcecreamSaveDataManager::currentIcecreamPrice), price);
}

TEST_F(ScoopTest, ALastBallThatFallsOffEndsTheMealAtOnceAndIsStillPaidFor) {
  OpenShop();
  Scoop(0);
  Scoop(1);
  // The price is taken with both balls built. The ball that falls off later must not lower it.
  const std::string price = FieldOf(*Icecream::Instance(), "price");
  Serve();
  ASSERT_TRUE(WaitUntil([] { return CountBalls(BallState::EnableEat) == 2; }));
  Tap(*Balls().front());
  game->Wait(0.6F);  // the rest of the ice cream is loose by now
  ASSERT_EQ(Balls().size(), 1);
  // Putting the ball on the floor has the effect of a fall without depending on how it would
  // topple.
  Balls().front()->Object().SetPosition(Scene::FindObject("IcecreamWorld/IcecreamFloor")->Position());
  game->Wait(0.1F);

  EXPECT_THAT(Balls(), IsEmpty());
  EXPECT_THAT(Audio::TakeStartedClips(), Contains("sound/shop/balldrop"));
  EXPECT_EQ(std::to_string(IcecreamSaveDataManager::currentIcecreamPrice), price);
  EXPECT_TRUE(InGameUI::GetUIButton(UIButtonType::Home)->IsTouchable());
  EXPECT_TRUE(WaitForStep(SceneType::CashRegisterScene));
}

/// A child taps the ice cream the moment Done is down, while it is still on its way to the customer.
TEST_F(ScoopTest, TapsBeforeTheCustomerHasTheIcecreamLeaveItWholeAndEdible) {
  OpenShop();
  Scoop(0);
  Scoop(1);
  Press(UIButtonType::Done);
  for (int tap = 0; tap < 4; ++tap) {
    // This makes sure that the tap really comes too early: both balls are still built and not yet
    // edible.
    ASSERT_EQ(CountBalls(BallState::Freeze), 2) << "the ice cream has already arrived";
    Tap(*Balls().front());
    game->Wait(0.2F);
  }
  FeedAll();
  EXPECT_TRUE(WaitForStep(SceneType::CashRegisterScene));
}

TEST_F(ScoopTest, DoneShakesOnlyAfterAPauseInTheScooping) {
  OpenShop();
  const Animation& done = *InGameUI::GetUIButton(UIButtonType::Done)->GetInChildren<Animation>();
  const auto shakesWithin = [&](float seconds) {
    return WaitUntil([&] { return done.IsPlaying("shake"); }, seconds);
  };
  // Without a ball there is nothing to serve, so the button keeps still even for 20 seconds.
  EXPECT_FALSE(shakesWithin(20));
  // The second scoop comes after 7 quiet seconds and starts the pause anew. The shake is then due
  // between 7 and 8.1 seconds after it, and again after about as long.
  for (int ball = 0; ball < 2; ++ball) {
    Scoop(0);
    EXPECT_FALSE(shakesWithin(7));
  }
  EXPECT_TRUE(shakesWithin(1.1F));
  game->Wait(7);
  EXPECT_TRUE(shakesWithin(1.1F));
}

}  // namespace
