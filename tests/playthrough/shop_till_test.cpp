#include "engine/audio/audio.h"
#include "engine/io/files.h"
#include "engine/render/text_mesh.h"
#include "game/gameplay/icecream/icecream.h"
#include "game/gameplay/register/cashes.h"
#include "game/shell/save/icecream_save_data_manager.h"
#include "playthrough/shop_playthrough.h"

namespace {

class PaymentTest : public ShopPlaythrough {
 protected:
  /// Gives the price.
  int ServeScoops(int count) {
    for (int tub = 0; tub < count; ++tub) Scoop(tub);
    const int price = std::stoi(FieldOf(*Icecream::Instance(), "price"));
    Serve();
    FeedAll();
    return price;
  }

  static int Money() { return IcecreamSaveDataManager::GetMoney(); }
  static const std::string& Display() { return The<TextMesh>("Till/Price").text; }
};

TEST_F(PaymentTest, CustomerAfterCustomerPaysThePriceAndTheMoneyIsThereAfterARestart) {
  InEarlierRun([&] {
    OpenShop();
    for (const int scoops : {3, 1}) {
      const int before = Money();
      const AnimalType customer = Customer().Type();
      const int price = ServeScoops(scoops);
      ASSERT_TRUE(WaitForCoins());
      EXPECT_EQ(Display(), std::to_string(price));
      EXPECT_EQ(Money(), before);

      Pay();
      EXPECT_EQ(Money(), before + price);
      EXPECT_EQ(Display(), "0");
      ASSERT_TRUE(WaitForCustomer());
      EXPECT_NE(Customer().Type(), customer);
      EXPECT_EQ(Sight(), 0);
    }
    EXPECT_THAT(
        Audio::TakeStartedClips(),
        testing::IsSupersetOf({"sound/shop/confetti", "sound/shop/draweropen", "sound/shop/drawerclose"}));
    EXPECT_THAT(MissingNames(), testing::IsEmpty());
    data.Write("expected_money", std::to_string(Money()));
  });
  OpenShop();
  EXPECT_EQ(Files::Read(data / "expected_money"), std::to_string(Money()));
}

TEST_F(PaymentTest, CoinsLetGoShortOfTheTillComeBackAndASloppyDropNearItPays) {
  options.size = {576, 1024};
  OpenShop();
  const int before = Money();
  int price = 0;
  for (const Vec2 sloppy : {Vec2(0.46F, 0.3F), Vec2(0.98F, 0.12F), Vec2(0.8F, 0.66F)}) {
    price += ServeScoops(1);
    ASSERT_TRUE(WaitForCoins());
    const Vec2 dish = PointOf(The<Cashes>());
    Swipe(dish, {0.15F, 0.7F});
    game->Wait(3);
    ASSERT_THAT(PointOf(The<Cashes>()), IsNear(dish, 0.001F));

    Swipe(dish + Vec2(-0.12F, 0.05F), sloppy);
    game->Wait(3);
    ASSERT_EQ(Money(), before + price);
    ASSERT_TRUE(WaitForCustomer());
  }
}

}  // namespace
