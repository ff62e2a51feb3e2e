/*
 * Works the gadgets of one level by direct calls and compares them with exact figures. The fixture
 * stops the clips on the drawer and the money panel, so these two move when a test tells them to.
 * Results are read from what is drawn, such as a texture offset, a scale or a local position, and
 * not from the gadgets' own values.
 */
#include "engine/animation/animation.h"
#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "engine/render/text_mesh.h"
#include "game/gameplay/kitchen/gadgets/kitchen_container_movement_controller.h"
#include "game/gameplay/kitchen/gadgets/kitchen_money_panel.h"
#include "game/gameplay/kitchen/gadgets/kitchen_taste_progress_helper.h"
#include "game/shell/ui/ui_button.h"
#include "playthrough/playthrough_test.h"

namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pair;

/// The example level, without the clips that work its gadgets.
class KitchenGadgetsTest : public PlaythroughTest {
 protected:
  KitchenGadgetsTest() {
    Open("kitchenparts");
    for (const char* gadget : {"Drawer", "Money"}) The<Animation>(gadget).Stop();
  }

  // The card's texture moves on by a tenth for each digit, one ahead: an offset of 0.4 is 4 - 1 =
  // 3, and 0 sits at 0.1. Rounding gives a card between two digits to the nearer one.
  static int DigitOn(const std::string& place) {
    return static_cast<int>(
               std::lround(The<Renderer>(place + "/Card").SharedMaterial()->MainTextureOffset().x * 10)) -
           1;
  }
  static int NumberShown() { return 100 * DigitOn("Hundreds") + 10 * DigitOn("Tens") + DigitOn("Ones"); }
};

TEST_F(KitchenGadgetsTest, TheDrawerReportsEachStageInTime) {
  auto& drawer = The<KitchenContainerMovementController>();
  std::vector<std::pair<std::string, float>> stages;
  double start = 0;
  const auto note = [&](Event<>& event, std::string name) {
    // Reads start when the event fires, so the time counts from the latest run() and not from the
    // subscription.
    event.Subscribe(&drawer, [&, name = std::move(name)] { stages.emplace_back(name, Time::Now() - start); });
  };
  note(drawer.OnLockClose, "lock closed");
  note(drawer.OnLockOpen, "lock open");
  note(drawer.OnContainerOpen, "out");
  note(drawer.OnContainerClose, "in");
  const auto run = [&](std::string_view method, std::string_view part) {
    start = Time::Now();
    drawer.Call(method);
    game->Wait(1.5F);
    return drawer.Object().Find(part)->LocalPosition().z;
  };

  EXPECT_NEAR(run("OpenLock", "LockLid"), 5, 1e-3);
  EXPECT_NEAR(run("Open", "Tub"), 4, 1e-3);
  EXPECT_NEAR(run("Close", "Tub"), 0, 1e-3);
  EXPECT_NEAR(run("SetLock", "LockLid"), 0, 1e-3);
  EXPECT_THAT(stages, ElementsAre(Pair("lock closed", FloatNear(0.3F, 0.05F)),
                                  Pair("lock open", FloatNear(0.6F, 0.05F)),
                                  Pair("out", FloatNear(1.1F, 0.05F)), Pair("in", FloatNear(1.1F, 0.05F))));
}

TEST_F(KitchenGadgetsTest, TheLevelSinksInTimeButRisesOnlyAtOnce) {
  // The expected part is 0.97 * (1 - progress), with progress held between 0 and 1: 0.5 gives
  // 0.485, a height of 1 - 0.92 * 0.485 = 0.55. The order matters: the fourth step asks for a rise
  // over time and has to stay where the third one ended.
  const struct {
    float progress, time, clipPart;
  } steps[] = {{0, 0, 0.97F}, {1, 0, 0}, {0.5F, 1, 0.485F}, {0.9F, 1, 0.485F}, {-1, 1, 0.97F}, {2, 0, 0}};
  for (const auto& step : steps) {
    The<KitchenTasteProgressHelper>().SetProgress(step.progress, step.time);
    // Without a time the height must be right at once, before another frame runs.
    if (step.time > 0) game->Wait(2.5F);
    EXPECT_NEAR(Scene::FindObject("Fill")->LocalScale().y, Lerp(1.F, 0.08F, step.clipPart), 0.02F)
        << step.progress;
  }
}

TEST_F(KitchenGadgetsTest, DigitsRollUpwardsThroughZero) {
  auto& panel = The<KitchenMoneyPanel>();
  panel.SetNumber(1238);
  std::vector<int> shown{NumberShown()};
  panel.AnimateToNumber(232);
  // Looks after every frame, so a digit that shows only briefly is noted too. The ones go 8, 9, 0,
  // 1, 2 without a carry into the tens.
  for (int frame = 0; frame < 120; ++frame) {
    game->RunFrame();
    if (NumberShown() != shown.back()) shown.push_back(NumberShown());
  }
  EXPECT_THAT(shown, ElementsAre(238, 239, 230, 231, 232));

  panel.AnimateToNumber(7);
  game->Wait(3);
  EXPECT_EQ(NumberShown(), 7);
}

TEST_F(KitchenGadgetsTest, ThePlainButtonSlidesOutAndComesBackWhileTheFrameRateShows) {
  const auto& button = The<UIButton>();
  ASSERT_TRUE(WaitUntil([&] { return !button.IsTouchable(); }));
  EXPECT_TRUE(The<Renderer>("Button/Picture").IsEnabled());
  ASSERT_TRUE(WaitUntil([&] { return !The<Renderer>("Button/Picture").IsEnabled(); }));
  EXPECT_NEAR(button.Object().LocalPosition().y, 1, 1e-3);
  ASSERT_TRUE(WaitUntil([&] { return button.IsTouchable(); }));
  EXPECT_EQ(button.Object().LocalPosition().y, -1);
  EXPECT_NEAR(std::stoi(The<TextMesh>("FrameRate").text), 60, 1);
}

}  // namespace
