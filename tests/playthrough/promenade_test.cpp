/*
 * Draws sixty strollers from the promenade's generator and checks that they come in exactly three
 * kinds, none of them the current customer's.
 */
#include <set>

#include "game/gameplay/customer/icecream_animal_manager.h"
#include "game/shell/scenery/back_ground_object_generator.h"
#include "playthrough/playthrough_test.h"

namespace {

using PromenadeTest = PlaythroughTest;

TEST_F(PromenadeTest, EveryKindButTheCustomersStrollsPast) {
  Open("icecreamlevel");
  ASSERT_TRUE(WaitUntil([] { return IcecreamAnimalManager::AnimalInstance() != nullptr; }));

  auto& promenade = The<BackGroundObjectGenerator>("Promenade");
  std::set<AnimalType> kinds;
  for (int walk = 0; walk < 60; ++walk) {
    kinds.insert(promenade.GetRandomAnimalType());
    // Reports the stroller gone before the next draw, as if each walk had ended.
    promenade.HandleOnBackGroundAnimalDestroy();
  }
  EXPECT_EQ(kinds.size(), 3U);
  EXPECT_FALSE(kinds.contains(IcecreamAnimalManager::CurrentType()));
}

}  // namespace
