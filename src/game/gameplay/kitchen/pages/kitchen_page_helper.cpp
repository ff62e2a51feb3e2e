/*
 * Feeds the rig's progress between two points to the page dots, once a frame. The routine waits
 * for the in-game UI, sets the dots up once, and then runs on without an end of its own.
 */
#include "game/gameplay/kitchen/pages/kitchen_page_helper.h"

#include "game/shell/ui/in_game_ui.h"

namespace {

constexpr int kPageCount = 4;

}  // namespace

void KitchenPageHelper::Describe(Type<KitchenPageHelper>& type) {
  type.Field("startPoint", &KitchenPageHelper::startPoint)
      .Field("endPoint", &KitchenPageHelper::endPoint)
      .Field("checkPoint", &KitchenPageHelper::checkPoint)
      .State("position", &KitchenPageHelper::GetPosition);
}

// With the start at x 0, the end at 3 and the check point at 1.5, this gives -1.5 / -3 = 0.5. The
// signs cancel, so the pages may run either way. The result is not clamped, and the two ends must
// differ in x.
float KitchenPageHelper::GetPosition() const {
  const float start = startPoint->Position().x;
  return (start - checkPoint->Position().x) / (start - endPoint->Position().x);
}

Routine KitchenPageHelper::FollowRig() {
  while (!InGameUI::Instance()) co_await NextFrame();  // late when the game opens on this level
  InGameUI::GetPageHelper()->Initialize(PaginaterType::Kitchen, kPageCount, 0, 1);
  while (true) {
    InGameUI::GetPageHelper()->SetPointPosition(GetPosition());
    co_await NextFrame();
  }
}
