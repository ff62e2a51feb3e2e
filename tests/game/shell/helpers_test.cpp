/*
 * Tests small scene helpers: gravity that follows the device's tilt, an object that keeps its
 * apparent size, and zones that destroy marked objects. Each test sets up its own scene, changes
 * an input or position, runs frames and reads the result. The zones are switched by messages sent
 * by name, so a method's spelling is part of what is checked.
 */
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_2d.h"
#include "engine/scene/component_types.h"
#include "game/shell/helpers/gravity_controller.h"
#include "game/shell/helpers/object_destroier.h"
#include "game/shell/helpers/scale_relative_to_camera.h"
#include "game/shell/shell_types.h"
#include "support/engine_test.h"

using testing::ElementsAre;

namespace {

int destroyedCalls = 0;

class Crumb : public Component, public DestoryableObject, public DestoryableObject2D {
  void DestroyByDestroier() override { ++destroyedCalls; }
};

class SceneHelpersTest : public EngineTest {
 protected:
  SceneHelpersTest() {
    RegisterShellTypes();
    ComponentTypes::Add<Crumb>("Crumb");
  }
};

TEST_F(SceneHelpersTest, GravityLeansWithTheDeviceUpToItsLimitAndIsPutBack) {
  auto& controller = Scene::Create("Tilt").Add<GravityController>();
  controller.StartChangeGravity();
  // The first tilt is scaled to length one: 0.2 and -1.2 divided by 1.2166. The second is a weak
  // reading of length 0.21 and gives straight down. The third leans about 30 degrees and is held
  // to 10, whose sine and cosine are 0.1736 and 0.9848.
  const std::pair<Vec3, Vec2> cases[] = {{{0.2F, -1.2F, 0}, {0.1644F, -0.9864F}},
                                         {{0.19F, -0.1F, 0}, {0, -1}},
                                         {{-0.5F, -0.87F, 0}, {-0.1736F, -0.9848F}}};
  for (const auto& [tilt, direction] : cases) {
    InputFeed::Tilt(tilt);
    RunFor(1);
    EXPECT_THAT(Physics2D::gravity, IsNear(direction * 9.81F, 0.01));
    EXPECT_EQ(Physics::gravity, Vec3(Physics2D::gravity, 0));
  }
  controller.Object().DestroyNow();
  // Gravity is global, so the controller has to restore it when it goes.
  EXPECT_EQ(Physics2D::gravity, Vec2(0, -9.81F));
}

TEST_F(SceneHelpersTest, AnObjectKeepsItsSizeOnScreenUntilStopped) {
  Place(R"([{"tag": "MainCamera", "components": {"Camera": {}}},
            {"name": "Ball", "position": [1, 0, 5], "scale": 3, "components": {"ScaleRelativeToCamera": {}}}])");
  RunFrames();
  At("Ball").SetPosition({7, 0, 10});
  // Stop brings the size up to date once more, as no frame has run since the move. The depth went
  // from 5 to 10, so 3 becomes 6; the shift in x does not count. Without the stop, depth 20 would
  // give 12.
  At<ScaleRelativeToCamera>("Ball").Stop();
  At("Ball").SetPosition({0, 0, 20});
  RunFrames();
  EXPECT_EQ(At("Ball").LocalScale(), Vec3(6));
}

TEST_F(SceneHelpersTest, KillZonesTakeOnlyWhatIsMarkedWhileSwitchedOnByName) {
  Place(R"([
    {"name": "Zone", "position": [0, -2, 0], "components": {"ObjectDestroier": {}, "BoxCollider": {"size": [9, 1, 9]}}},
    {"name": "Zone2D", "position": [0, -2, 0], "components": {"ObjectDestroier2D": {}, "BoxCollider2D": {"size": [9, 1], "isTrigger": true}}},
    {"name": "Bare", "components": {"ObjectDestroier": {}}},
    {"name": "Bare2D", "components": {"ObjectDestroier2D": {}}},
    {"name": "Plain", "position": [2, 0, 0], "components": {"Rigidbody": {}, "SphereCollider": {}}},
    {"name": "Plain2D", "position": [2, 0, 0], "components": {"Rigidbody2D": {}, "CircleCollider2D": {}}}])");
  const auto drop = [this](std::string_view name) {
    Place(fmt::format(
        R"([{{"name": "{0}", "components": {{"Crumb": {{}}, "Rigidbody": {{}}, "SphereCollider": {{}}}}}},
                         {{"name": "{0}2D", "components": {{"Crumb": {{}}, "Rigidbody2D": {{}}, "CircleCollider2D": {{}}}}}}])",
        name));
    RunFor(2);
  };

  // The bare zones have no collider to switch, so each logs its message and goes on.
  for (const char* zone : {"Zone", "Zone2D", "Bare", "Bare2D"}) At(zone).Send("DisnableDestroyCheck");
  EXPECT_THAT(log, ElementsAre("ObjectDestroier: no collider attached !",
                               "ObjectDestroier: no collider2D attached !"));
  // Falls while both zones are off, and must outlast their being switched on.
  drop("Early");
  for (const char* zone : {"Zone", "Zone2D"}) At(zone).Send("EnableDestroyCheck");
  drop("Late");

  EXPECT_TRUE(Scene::FindObject("Early") && Scene::FindObject("Early2D"));
  EXPECT_FALSE(Scene::FindObject("Late") || Scene::FindObject("Late2D"));
  EXPECT_TRUE(Scene::FindObject("Plain") && Scene::FindObject("Plain2D"));
  // Both late crumbs are gone but the callback ran once, so just one of the two kinds of zone
  // calls it. Crumb's override destroys nothing, so the removal is the zones' own work.
  EXPECT_EQ(destroyedCalls, 1);
}

}  // namespace
