/*
 * Plays the shop till from start to finish: a price is laid out as coins, the pile is dragged by a
 * simulated finger, and the register reports the payment. The price is shared through a static
 * field of the save manager, which the register shows, the cash is counted from, and a payment
 * handler clears. Coins are found by searching the scene, so leftovers from one layout would count
 * in the next.
 */
#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "engine/render/text_mesh.h"
#include "game/game_types.h"
#include "game/gameplay/register/cash_coin.h"
#include "game/gameplay/register/cash_register.h"
#include "game/gameplay/register/cashes.h"
#include "game/shell/save/icecream_save_data_manager.h"
#include "support/engine_test.h"
#include "toolkit/interaction/interaction_types.h"
#include "toolkit/interaction/touch/input_detector.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TillTest : public EngineTest {
 protected:
  TillTest() {
    RegisterInteractionTypes();
    RegisterGameTypes();
    InputDetector::considerOnlyColliderWithScriptAttached = true;
    Place(R"([{"tag": "MainCamera", "position": [0, 3.3, 0], "rotation": [10, 0, 0],
               "components": {"Camera": {"fieldOfView": 32}}},
              {"template": "prefab/shop/till"}, {"template": "prefab/sounds/shop"}])");
    RunFrames();
  }

  // The price must be set before either object reads it. The register goes first: for a price of
  // nothing the cash then writes its own sum into the field, and the display still shows 0. The
  // second of running lets the coins land.
  void LayOut(int price) {
    IcecreamSaveDataManager::currentIcecreamPrice = price;
    At<CashRegister>("Register").Initialize();
    At<Cashes>("Cashes").GetPriceAndInitializeCash();
    RunFor(1);
  }

  static std::vector<int> CoinValues() {
    std::vector<int> values;
    for (const CashCoin* coin : Scene::FindAll<CashCoin>()) {
      // The enum's position is the index, so its four values must stay in the order ten, five,
      // two, one.
      values.push_back(std::array{10, 5, 2, 1}[static_cast<int>(coin->cashType)]);
    }
    return values;
  }

  static Vec2 OnScreen(std::string_view path) {
    return Camera::Main()->WorldToViewportPoint(At(path).Position());
  }

  void DragPileTo(Vec2 point) {
    Down(OnScreen("Cashes"));
    MoveTo(point);
    // Holds the pile for some frames so that it can follow the finger before it is let go.
    RunFor(0.3F);
    Up();
  }
};

TEST_F(TillTest, ThePriceIsPaidInTheFewestCoinsWhichLieOnTheDishAndSoundTheirNumber) {
  const struct {
    int price;
    std::vector<int> coins;
    std::string sound;
  } cases[] = {{1, {1}, "one"},           {10, {10}, "one"},         {4, {2, 2}, "two"},
               {8, {5, 2, 1}, "several"}, {9, {5, 2, 2}, "several"}, {47, {10, 10, 10, 10, 5, 2}, "several"}};
  for (const auto& [price, coins, sound] : cases) {
    SCOPED_TRACE(price);
    LayOut(price);
    EXPECT_EQ(CoinValues(), coins);
    EXPECT_THAT(Audio::TakeStartedClips(), ElementsAre("sound/shop/coin" + sound));
    for (CashCoin* coin : Scene::FindAll<CashCoin>()) {
      EXPECT_THAT(coin->Object().Position(), IsNear(At("Dish").Position(), 0.7F));
      // Clears the dish at once, so the next price counts just its own coins.
      coin->Object().DestroyNow();
    }
  }
}

TEST_F(TillTest, APriceOfNothingIsPaidWithThirtyToFortyNineWhichTheDisplayDoesNotShow) {
  LayOut(0);
  int paid = 0;
  for (const int value : CoinValues()) paid += value;
  EXPECT_THAT(paid, testing::AllOf(testing::Ge(30), testing::Le(49)));
  EXPECT_EQ(IcecreamSaveDataManager::currentIcecreamPrice, paid);
  EXPECT_EQ(At<TextMesh>("Price").text, "0");
}

TEST_F(TillTest, APileDroppedElsewhereGoesBackAndOneDroppedOnTheTillPaysOnce) {
  int payments = 0;
  At<CashRegister>("Register").OnRegisterGetMoney.Subscribe(this, [&] {
    ++payments;
    IcecreamSaveDataManager::currentIcecreamPrice = 0;
  });
  const Vec3 home = At("Cashes").Position();
  At<CashRegister>("Register").OpenDrawer();
  LayOut(47);
  EXPECT_EQ(At<TextMesh>("Price").text, "47");

  DragPileTo({0.1F, 0.7F});
  // The pile really was carried up before it went home, so the check below is not met by one that
  // never moved.
  EXPECT_GT(At("Cashes").Position().y, home.y + 1);
  RunFor(0.4F);
  EXPECT_THAT(At("Cashes").Position(), IsNear(home, 0.001F));

  DragPileTo(OnScreen("Price"));
  DragPileTo(OnScreen("Price"));  // there is nothing left to take hold of
  RunFor(1.2F);
  for (const CashCoin* coin : Scene::FindAll<CashCoin>()) {
    EXPECT_THAT(coin->Object().Position(), IsNear(At("Drawer").Position(), 0.9F));
  }
  RunFor(0.5F);
  // The payment waits until the coins have reached the drawer. It falls due in the next 0.2
  // seconds.
  EXPECT_EQ(payments, 0);
  RunFor(0.2F);
  EXPECT_EQ(payments, 1);
  EXPECT_EQ(At<TextMesh>("Price").text, "0");
  EXPECT_THAT(CoinValues(), IsEmpty());
  // Leaves time for a second payment from the repeated drag to show itself.
  RunFor(3);
  EXPECT_EQ(payments, 1);
}

}  // namespace
