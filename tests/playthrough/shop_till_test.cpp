/*
 * Buys three ice creams in one game and pays for each with a drop that misses the till's middle.
 * Each round first lets the coins go far from the till, which must bring them back without
 * payment, and then compares the saved money with the price on display.
 */
#include "engine/audio/audio.h"
#include "engine/render/text_mesh.h"
#include "game/gameplay/icecream/icecream.h"
#include "game/gameplay/register/cashes.h"
#include "game/shell/save/icecream_save_data_manager.h"
#include "playthrough/shop_playthrough.h"

namespace {

using PaymentTest = ShopPlaythrough;

TEST_F(PaymentTest, CoinsLetGoShortOfTheTillComeBackAndASloppyDropNearItPays) {
  options.size = {576, 1024};
  OpenShop();
  // The reference stays bound to the display's text, so the later checks see its current value.
  const std::string& display = The<TextMesh>("Till/Price").text;
  for (const Vec2 sloppy : {Vec2(0.46F, 0.3F), Vec2(0.98F, 0.12F), Vec2(0.8F, 0.66F)}) {
    const int before = IcecreamSaveDataManager::GetMoney();
    Scoop(0);
    const std::string price = FieldOf(*Icecream::Instance(), "price");
    Serve();
    FeedAll();
    ASSERT_TRUE(WaitForCoins());
    EXPECT_EQ(display, price);

    const Vec2 dish = PointOf(The<Cashes>());
    Swipe(dish, {0.15F, 0.7F});
    game->Wait(3);
    ASSERT_THAT(PointOf(The<Cashes>()), IsNear(dish, 0.001F));
    EXPECT_EQ(IcecreamSaveDataManager::GetMoney(), before);

    // The coins are also picked up off their middle, so both ends of the drag are inexact.
    Swipe(dish + Vec2(-0.12F, 0.05F), sloppy);
    game->Wait(3);
    ASSERT_EQ(IcecreamSaveDataManager::GetMoney(), before + std::stoi(price));
    EXPECT_EQ(display, "0");
    EXPECT_THAT(
        Audio::TakeStartedClips(),
        testing::IsSupersetOf({"sound/shop/confetti", "sound/shop/draweropen", "sound/shop/drawerclose"}));
    ASSERT_TRUE(WaitForCustomer());
  }
}

}  // namespace
