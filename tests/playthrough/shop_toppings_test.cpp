/*
 * Dresses the ice cream with syrup, sprinkles and decorations and checks where they stick, how
 * they look and what becomes of them when a ball is eaten or the game is left and resumed. `On`
 * collects the toppings under a holder, and `ToppingPoints` gives all sprites under the ice cream
 * by their place from its origin. Syrup is also judged by the pixels of a screenshot. A topping is
 * reached by going to its sight first, since its bottle or box stands there.
 */
#include "engine/animation/animation.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/gameplay/icecream/icecream.h"
#include "game/gameplay/toppings/bottle.h"
#include "game/gameplay/toppings/decoration_box.h"
#include "game/gameplay/toppings/icecream_decoration.h"
#include "game/gameplay/toppings/objects_pooler_script.h"
#include "game/gameplay/toppings/sprinkle.h"
#include "game/gameplay/toppings/syrup_meta_ball.h"
#include "playthrough/shop_playthrough.h"

namespace {

using testing::Each;
using testing::IsEmpty;

constexpr int kSyrupSight = 2, kSprinkleSight = 3, kDecorationSight = 4;

class ToppingTest : public ShopPlaythrough {
 protected:
  /// Two scoops, with every kind of topping on the upper one.
  void BuildDressedIcecream() {
    // The scoops come first, because `OverTop` aims at the last ball. That is the one from tub 1,
    // which ends up on top.
    OpenShop();
    Scoop(0);
    Scoop(1);
    GoToSight(kSyrupSight);
    Pour("RainbowSyrup", OverTop());
    GoToSight(kSprinkleSight);
    Pour("CandyShaker", OverTop());
    GoToSight(kDecorationSight);
    Decorate("FruitBox", OverTop());
  }

  static Vec2 OverTop() { return PointOf(*Balls().back()) + Vec2(0, 0.08F); }

  template <class Topping>
  static std::vector<Ref<Topping>> On(const Component& holder) {
    // The results are kept as `Ref`, which turns false when its topping is destroyed, so a list
    // taken before a bite can be checked after it.
    const auto found = holder.GetAllInChildren<Topping>();
    return {found.begin(), found.end()};
  }

  /// Where the toppings are, from the cone's rim.
  static std::vector<Vec2> ToppingPoints() {
    std::vector<Vec2> points;
    const Icecream& icecream = *Icecream::Instance();
    for (const SpriteRenderer* picture : icecream.GetAllInChildren<SpriteRenderer>()) {
      points.emplace_back(picture->Object().Position() - icecream.Object().Position());
    }
    return points;
  }

  /// How many of the screen's pixels near `point` have about that colour.
  int CountPixels(Vec2 point, Color color) {
    const Image shot = game->Shot();
    // The viewport point is scaled to pixels and a square of 80 by 80 around it is searched, 6400
    // pixels in all. The point has to lie at least 40 pixels inside the picture.
    const glm::ivec2 centre = point * Vec2(shot.Width(), shot.Height());
    int count = 0;
    for (int y = centre.y - 40; y < centre.y + 40; ++y) {
      for (int x = centre.x - 40; x < centre.x + 40; ++x) {
        const Color32 pixel = shot.Pixel(x, y);
        count +=
            glm::distance(Vec3(pixel.r, pixel.g, pixel.b) / 255.F, Vec3(color.r, color.g, color.b)) < 0.15F;
      }
    }
    return count;
  }
};

TEST_F(ToppingTest, ABottleHeldHighLiesOnItsSideToStayInView) {
  OpenShop();
  GoToSight(kSyrupSight);
  Bottle& bottle = The<Bottle>("CaramelSyrup");
  const auto middle = [&] {
    // The child `Look` is followed instead of the bottle itself, since the bottle may be turned on
    // its side.
    return Camera::Main()->WorldToViewportPoint(bottle.Object().Find("Look")->Position());
  };
  game->Down(PointOf(bottle));
  game->Move({0.6F, 0.5F}, 0.6F);
  EXPECT_NEAR(middle().x, 0.6F, 0.02F);
  game->Move({0.6F, 0.9F}, 0.6F);
  EXPECT_LT(middle().y, 0.99F);
}

class ToppingShapeTest : public ToppingTest, public testing::WithParamInterface<int> {
 protected:
  // The size is set in the constructor, before `OpenShop` starts the game with these options.
  ToppingShapeTest() { options.size = {GetParam(), 1024}; }
};

INSTANTIATE_TEST_SUITE_P(BothShapes, ToppingShapeTest, testing::Values(576, 768));

TEST_P(ToppingShapeTest, EveryBottleHintsAtItsSightDressesTheScoopUnderTheFingerAndFliesHome) {
  OpenShop();
  Scoop(0);
  const Icecream& icecream = *Icecream::Instance();
  const auto tryAll = [&]<class Kind, class Topping>(int sight) {
    // Stopping one sight earlier shows that the hint does not play before its own sight is
    // reached.
    GoToSight(sight - 1);
    EXPECT_FALSE(The<Kind>().template GetInChildren<Animation>()->IsPlaying());
    GoToSight(sight);
    EXPECT_TRUE(The<Kind>().template GetInChildren<Animation>()->IsPlaying());
    for (const Bottle* bottle : Scene::FindAll<Kind>()) {
      SCOPED_TRACE(bottle->Object().name);
      // The toppings of the bottle before are switched off, so that the count below takes in only
      // what this bottle adds.
      for (Topping* old : On<Topping>(icecream)) old->Object().SetActive(false);
      const Vec3 home = bottle->Object().Position();
      Pour(bottle->Object().name, PointOf(*Balls()[0]));
      game->Wait(1);
      EXPECT_GE(On<Topping>(icecream).size(), 5);
      for (const Topping* topping : On<Topping>(icecream)) {
        EXPECT_THAT(Vec2(topping->Object().Position()), IsNear(Vec2(Balls()[0]->Object().Position()), 0.45F));
      }
      // The bottle has to be back in its place and upright, and the waving must not have counted
      // as a swipe.
      EXPECT_THAT(bottle->Object().Position(), IsNear(home, 0.001F));
      EXPECT_THAT(bottle->Object().Up(), IsNear(kUp, 0.001F));
      EXPECT_EQ(Sight(), sight);
    }
  };
  // Nothing in the lambda's parameters names its two types, so they cannot be deduced and have to
  // be given through `operator()`.
  tryAll.template operator()<SyrupBottle, SyrupMetaBall>(kSyrupSight);
  tryAll.template operator()<SprinkleBottle, Sprinkle>(kSprinkleSight);
  EXPECT_THAT(MissingNames(), IsEmpty());
}

TEST_P(ToppingShapeTest, SyrupShowsOnItsScoopAndItsCameraRunsOnlyWhileThereIsAny) {
  constexpr Color kCaramel = Color::FromBytes(0xf2, 0x9c, 0x26);
  OpenShop();
  Scoop(2);
  GoToSight(kSyrupSight);
  const Camera& camera = The<Camera>("SyrupCamera");
  // This pour goes beside the scoop. The camera runs while the drops exist and stops once they are
  // gone, leaving almost no caramel on the ball.
  Pour("CaramelSyrup", {0.2F, 0.7F});
  EXPECT_TRUE(camera.IsRunning());
  game->Wait(2);
  EXPECT_FALSE(camera.IsRunning());
  EXPECT_LT(CountPixels(PointOf(*Balls()[0]), kCaramel), 200);

  Pour("CaramelSyrup", OverTop());
  EXPECT_GT(CountPixels(PointOf(*Balls()[0]), kCaramel), 1500);
  Serve();
  // The syrup has to show as clearly in the customer's close-up as it did at the counter.
  EXPECT_GT(CountPixels(PointOf(*Balls()[0]), kCaramel), 1500);
}

TEST_P(ToppingShapeTest, DecorationsComeInTurnStickOnASloppyDropAndAreLostOnAWildOne) {
  OpenShop();
  Scoop(0);
  GoToSight(kDecorationSight);
  IcecreamBall& ball = *Balls()[0];
  for (const DecorationBox* box : Scene::FindAll<DecorationBox>()) {
    SCOPED_TRACE(box->Object().name);
    const auto readyNumber = [&] {
      // The sprite's name ends in the piece's number, and taking away `'0'` turns that character
      // into an int.
      return box->GetInChildren<SpriteRenderer>()->sprite->Name().back() - '0';
    };
    for (const Vec2 miss :
         {Vec2(0, 0), Vec2(-0.9F, 2.5F), Vec2(0.9F, 0.4F), Vec2(0.3F, -0.5F), Vec2(-0.2F, 3)}) {
      const int number = readyNumber();
      Decorate(box->Object().name, ByCone(miss));
      ASSERT_EQ(On<IcecreamDecoration>(*box).size(), 1);
      // The pieces go round from 1 to 5: after 1 comes 2, and after 5 comes 1 again.
      EXPECT_EQ(readyNumber(), number % 5 + 1);
    }
  }
  // Five drops from each of four boxes stuck, which makes 20.
  EXPECT_EQ(On<IcecreamDecoration>(ball).size(), 20);
  for (const IcecreamDecoration* piece : On<IcecreamDecoration>(ball)) {
    EXPECT_THAT(piece->Object().Position(), IsNear(ball.Object().Position(), 0.4F));
  }

  Decorate("FlagBox", {0.1F, 0.8F});
  Decorate("FlagBox", {0.5F, 0.15F});
  // The two wild throws add nothing: there are the 20 that stuck and one waiting in each of the
  // four boxes.
  EXPECT_EQ(Scene::FindAll<IcecreamDecoration>().size(), 20 + 4);
  EXPECT_EQ(Sight(), kDecorationSight);
  EXPECT_THAT(MissingNames(), IsEmpty());
}

TEST_F(ToppingTest, ToppingsGoWithTheirBallAndTheBoxesRestWhileTheCustomerEats) {
  BuildDressedIcecream();
  Serve();
  IcecreamBall &lower = *Balls()[0], &upper = *Balls()[1];
  const auto drops = On<SyrupMetaBall>(upper);
  const auto sprinkles = On<Sprinkle>(upper);
  const auto pieces = On<IcecreamDecoration>(upper);
  ASSERT_FALSE(drops.empty() || sprinkles.empty() || pieces.empty());
  const std::size_t onLower = On<Sprinkle>(lower).size();

  const auto waiting = On<IcecreamDecoration>(The<DecorationBox>("CandyBox"));
  Swipe(PointOf(*waiting[0]), {0.2F, 0.7F});
  // Once the ice cream is served, dragging a piece must neither move it out of its box nor bring a
  // new one.
  EXPECT_EQ(On<IcecreamDecoration>(The<DecorationBox>("CandyBox")), waiting);

  Tap(upper);
  game->Wait(1);
  // Syrup and decorations are destroyed with their ball. Sprinkles go back to the pool as the same
  // objects in the same order, to be used again.
  EXPECT_THAT(drops, Each(testing::IsFalse()));
  EXPECT_THAT(pieces, Each(testing::IsFalse()));
  EXPECT_EQ(On<Sprinkle>(*ObjectsPoolerScript::current), sprinkles);
  EXPECT_EQ(On<Sprinkle>(lower).size(), onLower);

  FeedAll();
  EXPECT_THAT(ToppingPoints(), IsEmpty());
}

TEST_F(ToppingTest, ToppingsAreWhereTheyWereAfterHomeAndBackAndAreEatenAsUsual) {
  BuildDressedIcecream();
  // The toppings get time to come to rest, or their recorded places would differ from the resumed
  // ones just by settling.
  game->Wait(3);
  const std::vector<Vec2> before = ToppingPoints();
  GoHome();
  StartFromTitle();
  game->Wait(1);

  const std::vector<Vec2> after = ToppingPoints();
  ASSERT_EQ(after.size(), before.size());
  constexpr float kDropRadius = 0.065F;  // the syrup is still liquid, and settles a little when it wakes
  // The points are compared index by index, so the toppings also have to come back in the same
  // order.
  for (std::size_t i = 0; i < before.size(); ++i) EXPECT_THAT(after[i], IsNear(before[i], kDropRadius));
  EXPECT_TRUE(The<Camera>("SyrupCamera").IsRunning());

  // A restored ice cream has to take further toppings, and be served and eaten like a new one.
  Decorate("CandyBox", OverTop());
  EXPECT_EQ(ToppingPoints().size(), before.size() + 1);
  Serve();
  FeedAll();
  EXPECT_THAT(ToppingPoints(), IsEmpty());
  EXPECT_THAT(MissingNames(), IsEmpty());
}

}  // namespace
