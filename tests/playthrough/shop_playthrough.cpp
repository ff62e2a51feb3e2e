/*
 * Carries out the moves of a player in the shop, such as scooping, swiping, pouring, serving,
 * feeding and paying, and waits after each until the game has reacted. Touch points are in
 * viewport coordinates, from 0 to 1 across the screen. The helpers rely on a sequence: `OpenShop`,
 * then scoops and toppings, then `Serve`, `FeedAll` and `Pay`. The ball states tell them how far
 * things are: `Freeze` for built, `EnableEat` for edible, `None` and `Moving` for those not yet
 * settled.
 */
#include "playthrough/shop_playthrough.h"

#include <algorithm>

#include "engine/core/missing.h"
#include "game/gameplay/icecream/icecream.h"
#include "game/gameplay/icecream/icecream_helper.h"
#include "game/gameplay/register/cash_coin.h"
#include "game/gameplay/register/cash_register.h"
#include "game/gameplay/register/cashes.h"
#include "game/gameplay/shop/camera_drag.h"
#include "game/gameplay/toppings/bottle.h"
#include "game/gameplay/toppings/decoration_box.h"
#include "game/gameplay/toppings/icecream_decoration.h"
#include "game/shell/ui/in_game_ui.h"
#include "game/shell/ui/ui_button.h"
#include "toolkit/interaction/touch/input_detector.h"

using BallState = IcecreamBall::BallState;

// A failed `ASSERT` returns from the function it stands in, which must therefore return void.
// Waits that return a bool leave the check to the caller.
void ShopPlaythrough::OpenShop() {
  Open("icecreamlevel");
  ASSERT_TRUE(WaitForCustomer());
}

bool ShopPlaythrough::WaitForCustomer() {
  // The tub is looked up only once the step is reached, because `&&` stops at the first false.
  return WaitForStep(SceneType::MakeIcecreamScene) &&
         WaitUntil([] { return Tub(0).GetInChildren<InputDetector>() != nullptr; });
}

IcecreamContainer& ShopPlaythrough::Tub(int id) { return The<IcecreamContainer>(fmt::format("Tub{}", id)); }

int ShopPlaythrough::CountBalls(BallState state) {
  return static_cast<int>(std::ranges::count(Balls(), state, &IcecreamBall::State));
}

int ShopPlaythrough::Sight() { return CameraDrag::Instance()->currentSightNum; }

// The offset is added in world units and then projected by the ice cream's own camera, not the
// main one. The same offset therefore gives another screen point when the screen's shape changes.
Vec2 ShopPlaythrough::ByCone(Vec2 offset) {
  const IcecreamHelper& helper = *IcecreamHelper::Instance();
  const Vec3 rim = helper.Object().TransformPoint(helper.IcecreamInScreenPosition());
  return helper.IcecreamCamera()->WorldToViewportPoint(rim + Vec3(offset, 0));
}

void ShopPlaythrough::Carry(int tub, Vec2 to, float growSeconds) {
  game->Down(PointOf(Tub(tub)));
  // A ball grows only while the finger is on its tub, so the wait comes before the move.
  game->Wait(growSeconds);
  game->Move(to, 0.3F);
}

void ShopPlaythrough::LetGo() {
  game->Up();
  // A held ball counts as `None` and a falling one as `Moving`. A lost ball leaves the list, so
  // the sum reaches 0 whether the ball lands or is gone.
  ASSERT_TRUE(WaitUntil([] { return CountBalls(BallState::None) + CountBalls(BallState::Moving) == 0; }, 3));
}

void ShopPlaythrough::Scoop(int tub) {
  const int built = CountBalls(BallState::Freeze);
  Carry(tub, ByCone({0, 1.5F}));
  LetGo();
  ASSERT_EQ(CountBalls(BallState::Freeze), built + 1);
}

void ShopPlaythrough::SwipeSight(int direction) {
  const Vec2 middle(0.5F, 0.43F);  // the counter's top, where nothing stands in a swipe's way
  // For direction 1 the finger goes from x 0.7 to 0.3: the view moves on as the counter is pushed
  // to the left.
  const Vec2 reach(0.2F * static_cast<float>(direction), 0);
  Swipe(middle + reach, middle - reach);
  game->Wait(0.3F);
}

void ShopPlaythrough::GoToSight(int sight) {
  // The number of swipes is fixed at the start, so a swipe without effect ends in the failed check
  // below and not in an endless loop. From sight 0 to 2 it makes two.
  for (int swipes = std::abs(sight - Sight()); swipes > 0; --swipes) SwipeSight(sight > Sight() ? 1 : -1);
  ASSERT_EQ(Sight(), sight);
}

void ShopPlaythrough::Pour(std::string_view bottle, Vec2 point, float seconds) {
  const Vec2 wobble(0.02F, 0);
  game->Down(PointOf(The<Bottle>(bottle)));
  game->Move(point, 0.4F);
  // Each round takes half a second, so the usual 2 seconds give four waves across the point.
  for (float waved = 0; waved < seconds; waved += 0.5F) {
    game->Move(point + wobble, 0.25F);
    game->Move(point - wobble, 0.25F);
  }
  game->Up();
  game->Wait(1);
}

void ShopPlaythrough::Decorate(std::string_view box, Vec2 point) {
  const Ref<IcecreamDecoration> piece = The<DecorationBox>(box).GetInChildren<IcecreamDecoration>();
  Swipe(PointOf(*piece), point);
  // The reference turns false when the piece is destroyed, which means it was lost. Otherwise the
  // piece has stuck once it has a ball among its parents.
  ASSERT_TRUE(WaitUntil([&] { return !piece || piece->Object().GetInParent<IcecreamBall>(); }, 3));
  game->Wait(0.1F);
}

void ShopPlaythrough::Press(UIButtonType button) {
  UIButton& target = *InGameUI::GetUIButton(button);
  ASSERT_TRUE(WaitUntil([&] { return target.IsTouchable(); }));
  game->Wait(0.6F);  // it may still be sliding in
  Tap(target);
}

void ShopPlaythrough::Serve() {
  Press(UIButtonType::Done);
  ASSERT_TRUE(WaitUntil([] { return CountBalls(BallState::EnableEat) > 0; }));
}

void ShopPlaythrough::FeedAll() {
  // Until the ice cream has reached the customer, a tap on it does nothing.
  ASSERT_TRUE(WaitUntil([] { return CountBalls(BallState::EnableEat) == std::ssize(Balls()); }))
      << "the ice cream never became edible";
  // The count taken at the start limits the taps, and the check for an empty list covers balls
  // that fall off instead of being eaten.
  for (std::size_t bites = Balls().size(); bites > 0 && !Balls().empty(); --bites) {
    Tap(*Balls().front());
    game->Wait(1.2F);
  }
  ASSERT_THAT(Balls(), testing::IsEmpty());
}

bool ShopPlaythrough::CoinsReady() { return The<Cashes>().Get<Collider>()->IsEnabled(); }

bool ShopPlaythrough::WaitForCoins() { return WaitUntil(CoinsReady, 30); }

void ShopPlaythrough::Pay() {
  ASSERT_TRUE(WaitForCoins());
  Swipe(PointOf(The<Cashes>()), PointOf(The<CashRegister>()));
  // The payment is over when no coin is left in the scene.
  ASSERT_TRUE(WaitUntil([] { return !Scene::Find<CashCoin>(); }, 3));
}

void ShopPlaythrough::GoHome() {
  Press(UIButtonType::Home);
  Press(UIButtonType::Home);
  ASSERT_TRUE(WaitForStep(SceneType::IntroScene));
}

void ShopPlaythrough::StartFromTitle() {
  ASSERT_TRUE(WaitForStep(SceneType::IntroScene));
  game->Wait(6);
  Tap(TouchPoint(*Scene::FindObject("StartButton")));
  ASSERT_TRUE(WaitForCustomer());
}

std::vector<std::string> ShopPlaythrough::MissingNames() {
  std::vector<std::string> names = Missing::Names();
  // Music, and textures with `/none` in their names, may be missing. A missing `sound/` name stays
  // in the list.
  std::erase_if(names, [](const std::string& name) {
    return name.starts_with("music/") ||
           (name.starts_with("texture/") && name.find("/none") != std::string::npos);
  });
  return names;
}
