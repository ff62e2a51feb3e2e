/*
 * Tests the helpers behind the promotion pages: the tweener that shows and hides a button, the
 * delayed actions and the sorting of children. A page and a moving button can both hold the module
 * on screen. The event goes out only when the first takes hold or the last lets go, and the notes
 * record it in order with the callbacks.
 */
#include "engine/core/time.h"
#include "engine/scene/levels.h"
#include "framework/base/events/module_events.h"
#include "framework/crosspromotion/cp_invoke_helper.h"
#include "framework/crosspromotion/cp_loader.h"
#include "framework/crosspromotion/pages/cp_helper.h"
#include "framework/crosspromotion/pages/cp_tweener_in_out.h"
#include "support/engine_test.h"

using namespace Kivo::Base;
using namespace Kivo::CrossPromotion;
using testing::ElementsAre;

namespace {

class CPTweenerTest : public EngineTest {
 protected:
  CPTweenerTest() {
    KivoBaseEventAggregator::GetEvent<OnModuleOnScreenEvent>().Subscribe(
        this, [this](const std::string&, bool isOnScreen) {
          notes.emplace_back(isOnScreen ? "covers" : "clears");
        });
  }

  void Animate(AnimationType type, const char* note, bool immediately = false) {
    tweener.Animate(
        type, [=, this] { notes.emplace_back(note); }, immediately);
  }

  SceneObject& button = Scene::Create("Button");
  CPTweenerInOut& tweener = button.Add<CPTweenerInOut>();
  std::vector<std::string> notes;
};

TEST_F(CPTweenerTest, TheOppositeRequestWaitsAndARepeatedOneIsDropped) {
  Animate(AnimationType::IN, "in");
  Animate(AnimationType::IN, "in again");
  Animate(AnimationType::OUT, "out");
  RunFor(1.1F);
  // The first animation lasts about a second, so the waiting one has barely begun here.
  EXPECT_NEAR(button.LocalScale().x, 1, 0.01F);
  RunFor(1);
  EXPECT_THAT(notes, ElementsAre("covers", "in", "out", "clears"));
  EXPECT_EQ(tweener.State(), AnimationType::OUT);
  EXPECT_FALSE(button.IsActive());
}

TEST_F(CPTweenerTest, AnImmediateRequestCancelsTheOthersAndLeavesTheTweenerUsable) {
  Animate(AnimationType::IN, "in");
  Animate(AnimationType::OUT, "out");
  RunFor(0.3F);
  Animate(AnimationType::OUT, "at once", true);
  EXPECT_FALSE(button.IsActive());
  Animate(AnimationType::IN, "later");
  RunFor(3);
  // The cancelled callbacks never run, and an immediate request clears the screen before its own
  // callback, the reverse of an animated one.
  EXPECT_THAT(notes, ElementsAre("covers", "clears", "at once", "covers", "later", "clears"));
  EXPECT_EQ(button.LocalScale(), Vec3(1));
}

TEST_F(CPTweenerTest, TheModuleStaysOnScreenWhileAPageOrAMovingButtonHoldsIt) {
  const CPLoader loader;
  CPLoader::SetIsModuleOnScreen(true);
  Animate(AnimationType::IN, "in");
  CPLoader::SetIsModuleOnScreen(false);
  EXPECT_TRUE(loader.IsModuleOnScreen()) << "the button still moves";
  RunFor(1.1F);
  EXPECT_FALSE(loader.IsModuleOnScreen());
  // There is one "covers" for two holders, as the second changes nothing.
  EXPECT_THAT(notes, ElementsAre("covers", "in", "clears"));

  Animate(AnimationType::OUT, "out");
  button.Destroy();
  // The button goes in mid animation: its callback is dropped, but its hold must be released.
  RunFrames();
  EXPECT_FALSE(loader.IsModuleOnScreen()) << "a destroyed button lets go";
  EXPECT_THAT(notes, ElementsAre("covers", "in", "clears", "covers", "clears"));
}

using CPToolsTest = EngineTest;

TEST_F(CPToolsTest, DelayedActionsRunInGameTimeUnlessCancelledOrTheirLevelGoes) {
  std::vector<int> ran;
  const auto note = [&](int number) { ran.push_back(number); };
  CPInvokeHelper::Invoke(note, 1, 1);
  CPInvokeHelper::CancelInvoke(CPInvokeHelper::Invoke(note, 2, 1));
  CPInvokeHelper::Invoke(note, 3, 2);
  // With time at a standstill the next three seconds do not count.
  Time::SetScale(0);
  RunFor(3);
  Time::SetScale(1);
  RunFor(1.1F);
  // The third action still has 0.9 seconds to wait and goes with its level.
  Levels::Load("empty");
  RunFor(2);

  CPInvokeHelper::Invoke(note, 4, 1);
  CPInvokeHelper::CleanInvokes();
  // Cleaning drops what is waiting, not what is added later.
  CPInvokeHelper::Invoke(note, 5, 1);
  RunFor(1.1F);
  EXPECT_THAT(ran, ElementsAre(1, 5));
}

TEST_F(CPToolsTest, ChildrenAreSortedActiveFirstAndFromFarToNear) {
  Place(R"([{"name": "Root", "children": [
    {"name": "Off", "active": false, "position": [0, 0, 9]}, {"name": "Near"}, {"name": "AlsoNear"},
    {"name": "Far", "position": [0, 0, 2]}]}])");
  CPHelper::SortChildren(At("Root"));
  // Off lies farthest away but is inactive and so comes last; the two at equal depth keep their
  // order.
  EXPECT_THAT(At("Root").Children(), ElementsAre(&At("Far"), &At("Near"), &At("AlsoNear"), &At("Off")));
}

}  // namespace
