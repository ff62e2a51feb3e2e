/*
 * Watches the customer's animator while balls land, fall off or are served, while the finger moves
 * about, and while swipes change the window it stands at. `State`, `Reaches` and `Gaze` read the
 * animator and the bones, and the tests drive them through the shop helpers. Timing matters
 * throughout: several checks read a state right after the action, before the animation can move
 * on.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "game/gameplay/customer/animal_way_point_helper.h"
#include "game/gameplay/customer/icecream_animal_manager.h"
#include "playthrough/shop_playthrough.h"

namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

class CustomerTest : public ShopPlaythrough {
 protected:
  static Animator& Body() { return *Customer().GetInChildren<Animator>(); }
  // During a blend the state being entered counts, so a reaction is seen in the frame it starts
  // rather than when the blend is over.
  static std::string State() {
    return Body().NextState().empty() ? Body().CurrentState() : Body().NextState();
  }
  bool Reaches(std::string_view state, float seconds = 8) {
    return WaitUntil([&] { return State() == state; }, seconds);
  }
  /// Degrees to the screen's right.
  static float Gaze(std::string_view bone) {
    // The bone's forward vector has length 1, so the arcsine of its x is the angle to the side:
    // 0.5 gives 30 degrees, and a negative x gives an angle to the left.
    return ToDegrees(std::asin(Customer().Object().Find(bone)->Forward().x));
  }
};

TEST_F(CustomerTest, AnswersEveryBallAndLeansRoundATallTower) {
  OpenShop();
  EXPECT_EQ(State(), "Hello");
  std::vector<std::string> answers;
  for (int ball = 0; ball < 4; ++ball) {
    // The customer has to be idle again before each ball, or the answer read after landing could
    // be the one to the ball before.
    ASSERT_TRUE(Reaches("Idle"));
    EXPECT_EQ(Customer().CurrentLean(), AnimalLeanPosition::Normal);
    Carry(0, ByCone({0, 2.2F}));
    ASSERT_TRUE(Reaches("Idle"));
    LetGo();
    answers.push_back(State());
  }
  // The list is in the order of the balls: the fourth makes the tower tall enough for a lean.
  EXPECT_THAT(answers, ElementsAre("FirstBall", StartsWith("Amazing"), "Jump", "LeanLeft"));
  game->Wait(0.8F);
  EXPECT_EQ(Body().LayerWeight(1), 1);
  EXPECT_LT(Body().Object().LocalPosition().x, 0);

  // This ball is let go far from the cone and lost, which makes the customer sad.
  Carry(0, {0.05F, 0.7F});
  LetGo();
  EXPECT_EQ(State(), "Sad");

  Press(UIButtonType::Done);
  // The lean has to be undone by way of `LeftBack` before the cheer. Afterwards layer 1 has no
  // weight and the body is back at x 0.
  EXPECT_EQ(State(), "LeftBack");
  EXPECT_TRUE(Reaches("Cheer", 1.1F));
  EXPECT_EQ(Body().LayerWeight(1), 0);
  EXPECT_EQ(Body().Object().LocalPosition().x, 0);

  game->Wait(1.5F);
  FeedAll();
  EXPECT_TRUE(Reaches("LickBurp")) << "four balls earn a burp";
}

TEST_F(CustomerTest, ChangesSidesByWayOfTheMiddleAndDropsOtherRequestsMeanwhile) {
  OpenShop();
  Customer().SetTargetLeanPosition(AnimalLeanPosition::Left);
  game->Wait(1);
  Customer().SetTargetLeanPosition(AnimalLeanPosition::Right);
  // The payment is asked for during the change of sides and must leave no trace: the states go
  // from `LeftBack` to `LeanRight` to `Idle`, and layer 2 replaces layer 1.
  Customer().Pay();
  EXPECT_EQ(State(), "LeftBack");
  game->Wait(1);
  EXPECT_EQ(State(), "LeanRight");
  game->Wait(0.8F);
  EXPECT_EQ(State(), "Idle");
  EXPECT_EQ(Body().LayerWeight(1), 0);
  EXPECT_EQ(Body().LayerWeight(2), 1);
}

TEST_F(CustomerTest, LooksAtASlowFingerButNotAtAFastOne) {
  OpenShop();
  Scoop(0);
  Serve();  // no idle fidgets from here on
  game->Wait(3);
  // The close-up shows the customer left of the middle, so the left edge is only a little to its side.
  for (const float side : {-1.F, 1.F}) {
    game->Down({0.5F + 0.48F * side, 0.7F});
    game->Wait(1);
    // Multiplying by `side` turns both directions positive, so one pair of limits serves the left
    // edge (0.02) and the right edge (0.98).
    EXPECT_GT(Gaze("Head") * side, 4);
    EXPECT_LT(Gaze("Head") * side, 30);
    EXPECT_GT(Gaze("EyeL") * side, 8);
    game->Up();
  }
  game->Down({0.9F, 0.6F});
  // Each stroke covers 0.2 of the screen's height in 0.15 seconds, up and down by turns. The
  // finger stays well to the right all the while, so a head that followed it would not be near 0.
  for (int stroke = 0; stroke < 8; ++stroke) game->Move({0.9F, stroke % 2 ? 0.6F : 0.8F}, 0.15F);
  EXPECT_NEAR(Gaze("Head"), 0, 2);
}

TEST_F(CustomerTest, StillGreetsWhenASwipeRedirectsItsWalkIn) {
  Open("icecreamlevel");
  // Waiting just until the animal exists, not until it has arrived, lets the swipe fall into its
  // walk.
  ASSERT_TRUE(WaitUntil([] { return IcecreamAnimalManager::AnimalInstance() != nullptr; }));
  SwipeSight(1);
  ASSERT_EQ(State(), "Walk");
  EXPECT_EQ(Body().GetFloat("walkDirection"), 1);
  ASSERT_TRUE(WaitForCustomer());
  EXPECT_THAT(Customer().Object().Position(), IsNear(AnimalWayPointHelper::GetWindowPosition(1), 0.01F));

  SwipeSight(-1);
  EXPECT_EQ(State(), "Walk");
  EXPECT_EQ(Body().GetFloat("walkDirection"), -1) << "the side-step runs backwards on the way back";
  game->Wait(3);
  EXPECT_THAT(Customer().Object().Position(), IsNear(AnimalWayPointHelper::GetWindowPosition(0), 0.01F));
  // The greeting has to have started exactly once, although the walk was redirected and a second
  // one followed.
  EXPECT_THAT(Audio::TakeStartedClips(), testing::Contains(EndsWith("/hello")).Times(1));
}

}  // namespace
