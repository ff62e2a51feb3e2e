/*
 * Plays visits to the shop by touch and checks what they leave behind: the save file, the money,
 * the sounds, the customer and the balls. A visit has a fixed order: scoop, decorate if wanted,
 * Serve, FeedAll, Pay, then wait for the next customer. The money and the tubs' counts reach the
 * save only with the payment, so each test that checks a sum takes Price before Serve and compares
 * it afterwards. Two tests leave the shop in the middle of a visit and look at what comes back.
 */
#include <set>

#include "engine/audio/audio.h"
#include "engine/core/text.h"
#include "engine/io/files.h"
#include "engine/io/resources.h"
#include "game/gameplay/customer/animal_way_point_helper.h"
#include "game/gameplay/icecream/icecream.h"
#include "game/shell/save/icecream_save_data_manager.h"
#include "game/shell/ui/in_game_ui.h"
#include "game/shell/ui/ui_button.h"
#include "playthrough/shop_playthrough.h"

namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::StartsWith;

class VisitTest : public ShopPlaythrough {
 protected:
  // Adds up the "price" field of the balls alone, so toppings do not count, and no balls give 0.
  static int Price() {
    int sum = 0;
    for (const IcecreamBall* ball : Balls()) sum += std::stoi(FieldOf(*ball, "price"));
    return sum;
  }

  // Takes a finished icecream through to the next customer. A failed ASSERT in here ends only this
  // method; the calling test still runs its next lines.
  void FinishVisit() {
    Serve();
    FeedAll();
    Pay();
    ASSERT_TRUE(WaitForCustomer());
  }
};

/// Changes the text of the first `<tag>` that follows `after`.
void SetElement(std::string& xml, std::string_view after, std::string_view tag, const std::string& text) {
  // Skips the tag and its two brackets: for "ballCount" that is 9 + 2 = 11 characters. Both
  // `after` and the tag must be in the text.
  const std::size_t begin = xml.find(fmt::format("<{}>", tag), xml.find(after)) + tag.size() + 2;
  // The old text ends at the next '<', so the element may hold text but no child elements.
  xml.replace(begin, xml.find('<', begin) - begin, text);
}

// The price passes from the earlier run to the later one through a file in `data`, beside the save
// itself.
TEST_F(VisitTest, APaidVisitIsSavedAndIsThereAfterARestart) {
  InEarlierRun([&] {
    OpenShop();
    // Each scoop takes one ball. Tub 0 is used twice and ends at 9, tub 1 once and ends at 10, so
    // both began with 11.
    for (const int tub : {0, 1, 0}) Scoop(tub);
    GoToSight(1);
    for (const int tub : {4, 7, 7}) Scoop(tub);
    const int price = Price();
    Serve();
    FeedAll();
    ASSERT_TRUE(WaitForStep(SceneType::CashRegisterScene));
    // Gives a save made too early the time to reach the disk; without the wait the comparison
    // below could pass by luck.
    game->Wait(6);
    // Starts from the packaged save and edits only what the visit should change, so that the
    // comparison after paying also catches a change to anything else.
    std::string expected = *Resources::ReadBytes("savedata/savedata.xml");
    EXPECT_EQ(Files::Read(data / "savedata.xml"), expected) << "nothing is saved until the coins are in";
    Pay();
    ASSERT_TRUE(WaitForCustomer());
    EXPECT_EQ(Sight(), 0);

    for (const auto& [tub, left] : {std::pair{0, 9}, {1, 10}, {4, 10}, {7, 7}}) {
      // The "<" after the number closes the match: "<containerId>1<" does not find a container 10.
      SetElement(expected, fmt::format("<containerId>{}<", tub), "ballCount", std::to_string(left));
    }
    SetElement(expected, "<SaveData", "money", std::to_string(price));
    SetElement(expected, "<SaveData", "originalData", "false");
    EXPECT_EQ(Files::Read(data / "savedata.xml"), expected);
    data.Write("price", std::to_string(price));

    Scoop(1);  // never paid for, so never saved
    EXPECT_THAT(MissingNames(), IsEmpty());
  });

  OpenShop();
  EXPECT_EQ(std::to_string(IcecreamSaveDataManager::GetMoney()), Files::Read(data / "price"));
  // Tub 1 shows 10 and not 9, since the unpaid scoop is gone. Tub 2 was not touched and still
  // shows 11.
  for (const char* fill : {"Tub0/Fill9", "Tub1/Fill10", "Tub2/Fill11", "Tub7/Fill7"}) {
    EXPECT_TRUE(Scene::FindObject(fill)->IsActive()) << fill;
  }
}

/// A whole visit from the title screen, with every kind of topping, and the sounds that each touch brings.
TEST_F(VisitTest, TheWholeRoadFromTheTitleScreenSoundsAtEveryStep) {
  // Asks only that some clip starts with each prefix; further clips and their order do not matter.
  const auto heard = [](std::initializer_list<const char*> prefixes) {
    const std::vector<std::string> sounds = Audio::TakeStartedClips();
    for (const char* prefix : prefixes) EXPECT_THAT(sounds, Contains(StartsWith(prefix)));
  };
  // A function and not a value, because the top ball has to be looked up afresh after each change
  // of sight.
  const auto overTop = [] { return PointOf(*Balls().back()) + Vec2(0, 0.08F); };

  Open("start");
  StartFromTitle();
  // Kept now, because by the time the goodbye is checked Customer() is already the next one.
  const std::string kind = ToLower(EnumName(Customer().Type()));
  // The pointer from c_str() stays valid, as the temporary string lives until the whole call has
  // ended.
  heard({"sound/intro/", "sound/shop/music", fmt::format("sound/{}/hello", kind).c_str()});

  Scoop(0);
  Scoop(1);
  GoToSight(1);
  Scoop(5);
  heard({"sound/shop/pickball", "sound/shop/ballbuild", "sound/balleffect/"});

  GoToSight(2);
  Pour("StrawberrySyrup", overTop());
  heard({"sound/shop/poursyrup", "sound/syrupeffect/"});
  GoToSight(3);
  Pour("MMShaker", overTop());
  heard({"sound/shop/poursprinkle", "sound/sprinkleeffect/"});
  GoToSight(4);
  Decorate("FlagBox", overTop());
  heard({"sound/decorationeffect/"});
  // Syrup, sprinkles and flag are not balls, so the three scoops still count as three.
  ASSERT_EQ(Balls().size(), 3);

  Serve();
  FeedAll();
  heard({"sound/shop/done", fmt::format("sound/{}/chew", kind).c_str()});
  Pay();
  ASSERT_TRUE(WaitForCustomer());
  const std::string next = ToLower(EnumName(Customer().Type()));
  heard({"sound/shop/coin", "sound/shop/draweropen", "sound/shop/drawerclose",
         fmt::format("sound/{}/byebye", kind).c_str(), fmt::format("sound/{}/hello", next).c_str()});
  EXPECT_EQ(Sight(), 0);
  EXPECT_GT(IcecreamSaveDataManager::GetMoney(), 0);
  EXPECT_THAT(MissingNames(), IsEmpty());
}

TEST_F(VisitTest, CustomerFollowsCustomerUntilEveryKindHasBeenServed) {
  OpenShop();
  std::set<AnimalType> served;
  int earned = 0;
  // A kind may come back before all four have been seen, so the number of visits is bounded and
  // not fixed.
  for (int visit = 0; visit < 20 && served.size() < 4; ++visit) {
    const AnimalType kind = Customer().Type();
    const std::string cone = FieldOf(*Icecream::Instance(), "lastConeIndex");
    EXPECT_FALSE(InGameUI::GetUIButton(UIButtonType::Done)->IsTouchable());
    // Takes tubs 0, 1 and 2 in turn: 20 visits draw at most 7 balls from one tub, fewer than the
    // 11 it starts with.
    Scoop(visit % 3);
    earned += Price();
    FinishVisit();
    served.insert(kind);

    EXPECT_EQ(IcecreamSaveDataManager::GetMoney(), earned);
    // The customer who was served must be gone, not merely out of sight.
    EXPECT_EQ(Scene::FindAll<IcecreamAnimal>().size(), 1);
    EXPECT_NE(Customer().Type(), kind);
    EXPECT_NE(FieldOf(*Icecream::Instance(), "lastConeIndex"), cone);
    const std::vector<std::string> sounds = Audio::TakeStartedClips();
    for (const char* sound : {"chew", "lick", "byebye"}) {
      EXPECT_THAT(sounds, Contains(StartsWith(fmt::format("sound/{}/{}", ToLower(EnumName(kind)), sound))));
    }
  }
  EXPECT_EQ(served.size(), 4);
  EXPECT_THAT(MissingNames(), IsEmpty());
}

TEST_F(VisitTest, HomeAndBackResumesTheHalfBuiltIcecream) {
  Open("start");
  StartFromTitle();
  GoToSight(1);
  for (const int tub : {4, 5, 6, 7}) Scoop(tub);
  game->Wait(2);
  const AnimalType kind = Customer().Type();
  const Vec2 top = PointOf(*Balls().back());
  const int price = Price();

  GoHome();
  StartFromTitle();
  EXPECT_EQ(Sight(), 1);
  EXPECT_EQ(Tub(4).Data().ballCount, 10);
  EXPECT_EQ(Customer().Type(), kind);
  EXPECT_EQ(Customer().CurrentLean(), AnimalLeanPosition::Left);
  // Compared exactly: after the return the customer has to stand at the window already, not be on
  // the way to it.
  EXPECT_EQ(Customer().Object().Position(), AnimalWayPointHelper::GetWindowPosition(1));
  ASSERT_EQ(Balls().size(), 4);
  EXPECT_THAT(PointOf(*Balls().back()), IsNear(top, 0.001F));
  EXPECT_TRUE(InGameUI::GetUIButton(UIButtonType::Done)->IsTouchable());

  GoToSight(0);
  game->Wait(2);
  EXPECT_THAT(Customer().Object().Position(), IsNear(AnimalWayPointHelper::GetWindowPosition(0), 0.01F));
  Scoop(0);
  const int total = Price();
  // The new ball adds to the four from before the trip home, so the sum must have grown.
  EXPECT_GT(total, price);
  FinishVisit();
  EXPECT_EQ(IcecreamSaveDataManager::GetMoney(), total);
  EXPECT_THAT(MissingNames(), IsEmpty());
}

TEST_F(VisitTest, ABallStillInFlightAtHomeIsNotKept) {
  Open("start");
  StartFromTitle();
  Scoop(0);
  Press(UIButtonType::Home);  // the first touch only turns it over
  game->Wait(0.6F);
  Carry(1, ByCone({0, 1.5F}));
  // Lets the second ball go above the cone and taps Home with no wait between, so that it is still
  // falling.
  game->Up();
  Tap(*InGameUI::GetUIButton(UIButtonType::Home));
  ASSERT_TRUE(WaitForStep(SceneType::IntroScene));

  StartFromTitle();
  // Only the ball from the first Scoop comes back, and it has settled.
  EXPECT_EQ(Balls().size(), 1);
  EXPECT_EQ(CountBalls(IcecreamBall::BallState::Freeze), 1);
}

}  // namespace
