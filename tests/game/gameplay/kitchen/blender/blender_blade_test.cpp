/*
 * Spins a blender blade up from rest and checks, frame by frame, how far its separate model turns.
 */
#include "game/gameplay/kitchen/blender/blender_blade.h"

#include "game/game_types.h"
#include "support/engine_test.h"

using testing::FloatNear;
using testing::Pointwise;

namespace {

class BlenderBladeTest : public EngineTest {
 protected:
  BlenderBladeTest() { RegisterGameTypes(); }
};

TEST_F(BlenderBladeTest, TheFrameThatOvershootsTheTopSpeedDoesNotTurnAndTheNextHoldsIt) {
  // 0.3 speed a frame; at speed 1 the model turns 10 degrees a frame.
  Place(R"([{"name": "Blade", "components": {"BlenderBlade": {
              "acceleration": 18, "maxSpeed": 1, "rotateAxis": [0, 0, 600], "bladeModel": "Model"}}},
            {"name": "Model"}])");
  At<BlenderBlade>("Blade").TurnOnBlade();
  std::vector<float> turns;
  for (int frame = 0; frame < 6; ++frame) {
    const float before = At("Model").LocalEulerAngles().z;
    RunFrames();
    turns.push_back(At("Model").LocalEulerAngles().z - before);
  }
  // Speeds of 0.3, 0.6 and 0.9 turn it 3, 6 and 9 degrees. The fourth step would reach 1.2, over
  // the limit, so that frame adds no turn and the following ones run at 1.
  EXPECT_THAT(turns, Pointwise(FloatNear(1e-3F), {3.F, 6.F, 9.F, 0.F, 10.F, 10.F}));
}

}  // namespace
