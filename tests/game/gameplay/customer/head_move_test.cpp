#include "engine/core/content_error.h"
#include "game/game_types.h"
#include "game/gameplay/customer/animal_head_move_helper.h"
#include "support/engine_test.h"

namespace {

class HeadMoveTest : public EngineTest {
 protected:
  HeadMoveTest() { RegisterGameTypes(); }

  void PlaceHead(int recordCount) {
    Place(fmt::format(R"([{{"name": "Head{0}", "components": {{
      "AnimalHeadMoveHelper": {{}}, "AnimalHeadMoveChecker": {{"recordCount": {0}}}}}}}])",
                      recordCount));
  }
};

TEST_F(HeadMoveTest, TheFingerSpeedIsTakenOverAsManyFramesAsTheTemplateSays) {
  // Until its window is full a gate knows no speed, and takes the finger for a slow one.
  PlaceHead(4);
  PlaceHead(60);
  RunFrames();
  Down({0.5F, 0.1F});
  for (int frame = 1; frame < 30; ++frame) MoveTo({0.5F, 0.1F + 0.02F * frame});  // 1.2 heights a second
  EXPECT_FALSE(At<AnimalHeadMoveHelper>("Head4").mouseSpeedTrigger);
  EXPECT_TRUE(At<AnimalHeadMoveHelper>("Head60").mouseSpeedTrigger);

  EXPECT_THROW(PlaceHead(0), ContentError);
}

}  // namespace
