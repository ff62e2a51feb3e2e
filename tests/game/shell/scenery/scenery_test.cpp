/*
 * Runs small scenes for a set time and checks the moving parts of the background: clouds, sea,
 * wind and the second camera. The fixture registers the scenery types before a test places its
 * objects, since the scene text refers to them by name.
 */
#include <algorithm>

#include "engine/io/resources.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/shell/scenery/back_ground_sea_wave.h"
#include "game/shell/scenery/scenery_types.h"
#include "support/engine_test.h"

namespace {

class SceneryTest : public EngineTest {
 protected:
  SceneryTest() { RegisterSceneryTypes(); }

  static bool SeaShows(std::string_view frame) {
    const auto texture = Resources::Require<Texture>(fmt::format("texture/seawave/wave_{}", frame));
    return At<MeshRenderer>("Sea").SharedMaterial()->MainTexture() == texture;
  }
};

TEST_F(SceneryTest, ACloudThatPassesTheRightLimitStartsAgainAtTheLeft) {
  Place(R"([{"name": "Left", "position": [-5, 0, 0]}, {"name": "Right", "position": [2.01, 0, 0]},
            {"name": "Cloud", "position": [0, 3, 7],
             "components": {"BackGroundCloud": {"speed": 2, "leftLimit": "Left", "rightLimit": "Right"}}}])");
  // Sixty frames are one second, so speed 2 brings the cloud from 0 to 2, just short of 2.01. The
  // next frame passes the limit and resets x alone.
  RunFrames(60);
  EXPECT_THAT(At("Cloud").Position(), IsNear(Vec3(2, 3, 7), 0.001F));
  RunFrames();
  EXPECT_EQ(At("Cloud").Position(), Vec3(-5, 3, 7));
}

TEST_F(SceneryTest, TheSeaLoopsItsFortyFramesAndKeepsItsPaceWhenEnabledAgain) {
  Place(R"([{"name": "Sea", "components": {"MeshRenderer": {"mesh": "quad"}, "BackGroundSeaWave": {}}}])");
  RunFor(0.15F);
  EXPECT_TRUE(SeaShows("0001"));
  RunFor(3.9F);
  EXPECT_TRUE(SeaShows("0040"));
  RunFor(0.1F);
  EXPECT_TRUE(SeaShows("0001"));

  At<BackGroundSeaWave>("Sea").SetEnabled(false);
  At<BackGroundSeaWave>("Sea").SetEnabled(true);
  // From 0001 to 0012 is eleven steps of 0.1 s; a second timer left running by the switch would
  // take the sea about twice as far.
  RunFor(1.05F);
  EXPECT_TRUE(SeaShows("0012"));
}

TEST_F(SceneryTest, TheWindChangesOnlyTheDepthScaleEveryThreeToFiveSeconds) {
  Place(R"([{"name": "Flags", "scale": [2, 3, 9], "components": {"WindController": {}}}])");
  RunFor(0.5F);
  for (int gust = 0; gust < 20; ++gust) {
    const Vec3 scale = At("Flags").LocalScale();
    // Holds just when x and y are as placed and z lies between -1 and 1.
    EXPECT_EQ(scale, Vec3(2, 3, std::clamp(scale.z, -1.F, 1.F)));
    int seconds = 0;
    // The half second run beforehand puts these checks between the changes, so whole seconds can
    // be counted; nine is the give-up limit.
    for (; At("Flags").LocalScale() == scale && seconds < 9; ++seconds) RunFor(1);
    EXPECT_THAT(seconds, testing::AnyOf(3, 4, 5));
  }
}

TEST_F(SceneryTest, TheBackgroundCameraFollowsTheMainCamerasLensAndTurns) {
  Place(R"([{"name": "Main", "tag": "MainCamera", "rotation": [10, 0, 0], "components": {"Camera": {}}},
            {"name": "Far", "components": {"Camera": {}, "BackGroundCamera": {}}}])");
  RunFrames();
  At<Camera>("Main").fieldOfView = 21;
  At("Main").SetRotation(FromEuler({14, 0, 0}));
  RunFrames();
  EXPECT_EQ(At<Camera>("Far").fieldOfView, 21);
  // The far camera takes over the change, 14 - 10 = 4, not the main camera's angle itself.
  EXPECT_NEAR(ToEuler(At("Far").Rotation()).x, 4, 0.01F);
}

}  // namespace
