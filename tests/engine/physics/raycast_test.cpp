/*
 * Casts rays at colliders placed from JSON and compares hits, distances, normals and texture
 * coordinates with values worked out by hand. Most rays come from Through, which starts them at z
 * = 0 and looks along +z. No frame runs between moving an object and casting, so a query has to
 * see the current transforms itself.
 */
#include "engine/physics/physics.h"
#include "support/engine_test.h"

namespace {

using RaycastTest = EngineTest;
using testing::ElementsAre;

Ray Through(float x, float y) { return {{x, y, 0}, kForward}; }

std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
  std::vector<std::string> names;
  for (const RaycastHit& hit : hits) names.push_back(hit.collider->Object().name);
  return names;
}

TEST_F(RaycastTest, GivesHitsNearestFirstWithinLengthAndMask) {
  Place(
      R"([{"name": "Far", "position": [0, 0, 900], "layer": "ui", "components": {"BoxCollider": {"size": [1, 1, 0]}}},
            {"name": "Near", "position": [0, 0, 3], "components": {"SphereCollider": {"isTrigger": true}}},
            {"name": "Middle", "position": [0, 0, 6], "components": {"MeshCollider": {"mesh": "cube"}}},
            {"name": "Around", "components": {"BoxCollider": {}, "SphereCollider": {}}},
            {"name": "Behind", "position": [0, 0, -3], "components": {"BoxCollider": {}, "SphereCollider": {}}}])");
  // "Around" encloses the ray's start and "Behind" lies at its back, so neither counts. A trigger
  // does, and so does a box without depth.
  EXPECT_THAT(Names(Physics::RaycastAll(Through(0, 0))), ElementsAre("Near", "Middle", "Far"));
  // The cube at 6 begins at 5.5, just out of reach, though the sphere's face at 2.5 is within it.
  EXPECT_THAT(Names(Physics::RaycastAll(Through(0, 0), 5.4F)), ElementsAre("Near"));
  EXPECT_THAT(Names(Physics::RaycastAll(Through(0, 0), kUnlimited, LayerMask::Of({"ui"}))),
              ElementsAre("Far"));

  const auto hit = Physics::Raycast(Through(0.3F, 0));
  ASSERT_TRUE(hit);
  // At 0.3 off the axis, a sphere of radius 0.5 is sqrt(0.25 - 0.09) = 0.4 deep, so it is met at 3
  // - 0.4 = 2.6. The normal is (0.3, 0, -0.4) / 0.5.
  EXPECT_THAT(hit->point, IsNear(Vec3(0.3F, 0, 2.6F), 1e-4F));
  EXPECT_THAT(hit->normal, IsNear(Vec3(0.6F, 0, -0.8F), 1e-4F));
}

TEST_F(RaycastTest, SeesThingsAsTheyAreNow) {
  Place(R"([{"name": "Arm", "position": [0, 0, 5], "children": [
             {"name": "Box", "position": [2, 0, 0], "components": {"BoxCollider": {"center": [1, 0, 0]}}}]}])");
  auto& box = At<BoxCollider>("Box");
  EXPECT_TRUE(box.Raycast(Through(3, 0)));

  At("Arm").SetLocalEulerAngles({0, 0, 90});
  At("Arm").SetLocalScale({2, 1, 4});
  EXPECT_FALSE(Physics::Raycast(Through(3, 0)));
  // The box spans 2.5 to 3.5 along the arm. Doubled and turned upwards that is y from 5 to 7, and
  // its depth of 1 becomes 4 around z = 5, so its face is at 3.
  EXPECT_NEAR(Physics::Raycast(Through(0.4F, 6.9F)).value().distance, 3, 1e-4F);
  EXPECT_THAT(box.WorldBounds().min, IsNear(Vec3(-0.5F, 5, 3), 1e-4F));
  EXPECT_THAT(box.WorldBounds().max, IsNear(Vec3(0.5F, 7, 7), 1e-4F));

  box.SetEnabled(false);
  EXPECT_FALSE(Physics::Raycast(Through(0, 6)));
  EXPECT_FALSE(box.Raycast(Through(0, 6)));
  box.SetEnabled(true);
  At("Arm").SetLocalScale(Vec3(0));
  // Scaled to nothing, the box shrinks to the arm's own position, which lies right on this ray.
  EXPECT_FALSE(Physics::Raycast(Through(0, 0)));
}

TEST_F(RaycastTest, AMeshGivesFaceAndUvFromItsFrontOnly) {
  Place(
      R"([{"name": "Sheet", "position": [0, 0, 5], "scale": [4, 2, 1], "components": {"MeshCollider": {"mesh": "quad"}}}])");
  const RaycastHit lowRight = Physics::Raycast(Through(1, -0.8F)).value();
  const RaycastHit highLeft = Physics::Raycast(Through(-1.6F, 0.5F)).value();
  // The sheet covers x from -2 to 2 and y from -1 to 1, so u = (1 + 2) / 4 = 0.75 and v = (-0.8 +
  // 1) / 2 = 0.1.
  EXPECT_THAT(lowRight.uv, IsNear(Vec2(0.75F, 0.1F), 1e-4F));
  EXPECT_THAT(highLeft.uv, IsNear(Vec2(0.1F, 0.75F), 1e-4F));
  // The points lie on either side of the diagonal, and which triangle comes first is left open.
  EXPECT_THAT((std::vector{lowRight.faceIndex, highLeft.faceIndex}), testing::UnorderedElementsAre(0, 1));
  EXPECT_TRUE(Physics::Raycast(Through(0.2F, 0.1F))) << "on the seam";
  EXPECT_FALSE(Physics::Raycast({{0, 0, 9}, -kForward}));

  At("Sheet").SetLocalScale({-4, 2, 1});
  const RaycastHit mirrored = Physics::Raycast(Through(1, -0.8F)).value();
  // Mirroring turns u into (2 - 1) / 4 = 0.25. It also reverses the winding of the triangles, yet
  // the front must still face the ray.
  EXPECT_THAT(mirrored.uv, IsNear(Vec2(0.25F, 0.1F), 1e-4F));
  EXPECT_THAT(mirrored.normal, IsNear(-kForward, 1e-4F));
}

}  // namespace
