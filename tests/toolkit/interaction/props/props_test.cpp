#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/render/text_mesh.h"
#include "support/engine_test.h"
#include "toolkit/interaction/interaction_types.h"
#include "toolkit/interaction/props/collider_event_listener.h"
#include "toolkit/interaction/props/constant_hover.h"
#include "toolkit/interaction/props/fps_read_out.h"

class Props : public EngineTest {
 protected:
  Props() { RegisterInteractionTypes(); }
};

TEST_F(Props, HoveringResumesAtItsPhaseAndTurningIsAboutTheOwnAxis) {
  Place(R"([{"name": "Toy", "position": [0, 5, 0], "rotation": [0, 0, 90], "components": {
    "ConstantHover": {"hoverDistance": 2, "timePerHover": 4}, "ConstantRotate": {"axis": "Y", "speed": 90}}}])");
  RunFrames(21);
  EXPECT_NEAR(At("Toy").Position().y, 6, 1e-3);
  At<ConstantHover>("Toy").Toggle(false);
  RunFrames(39);
  EXPECT_THAT(At("Toy").Forward(), IsNear(kUp, 1e-3));
  At<ConstantHover>("Toy").Toggle(true);
  RunFrames(40);
  EXPECT_NEAR(At("Toy").Position().y, 7, 1e-3);
}

TEST_F(Props, AlignedObjectsKeepTheirDistanceToTheEdgeAndNothingElseAppears) {
  Screen::Resize(1600, 900);
  Place(R"([{"name": "Camera", "components": {"Camera": {"orthographic": true, "orthographicSize": 4.5}}},
    {"name": "Left", "position": [-5, 1, 2], "components": {"OrthoScreenAlign": {"cameraToAlignTo": "Camera"}}},
    {"name": "Right", "components": {"OrthoScreenAlign": {"cameraToAlignTo": "Camera", "align": "Right"}}}])");
  const int objects = SceneObject::Count();
  RunFrames();
  EXPECT_THAT(At("Left").Position(), IsNear(Vec3(-7, 1, 2), 1e-4));
  EXPECT_THAT(At("Right").Position(), IsNear(Vec3(2, 0, 0), 1e-4));
  EXPECT_LE(SceneObject::Count(), objects);
}

TEST_F(Props, OneOfTwoReadOutsStaysAndFramesWithNoTimeDoNotSpoilIt) {
  Place(
      R"([{"components": {"FPSReadOut": {}, "TextMesh": {}}}, {"components": {"FPSReadOut": {}, "TextMesh": {}}}])");
  Time::SetScale(0);
  RunFrames(3);
  Time::SetScale(2);
  RunFrames(20);
  ASSERT_EQ(Scene::FindAll<FPSReadOut>().size(), 1);
  EXPECT_EQ(Scene::Find<TextMesh>()->text, "60.00");
}

TEST_F(Props, ContactsBecomeEvents) {
  Place(
      R"([{"name": "Ball", "position": [0, 4, 0], "components": {"SphereCollider": {}, "Rigidbody": {}, "ColliderEventListener": {}}},
    {"position": [0, 2.5, 0], "components": {"BoxCollider": {"isTrigger": true}}},
    {"name": "Floor", "components": {"BoxCollider": {}}}])");
  std::string heard;
  const auto listen = [&](auto& event, char letter) {
    event.Subscribe(this, [&heard, letter] {
      if (!heard.ends_with(letter)) heard += letter;
    });
  };
  auto& ball = At<ColliderEventListener>("Ball");
  listen(ball.TriggerEnterEvent, 'a');
  listen(ball.TriggerStayEvent, 'b');
  listen(ball.TriggerExitEvent, 'c');
  listen(ball.CollisionEnterEvent, 'd');
  listen(ball.CollisionStayEvent, 'e');
  listen(ball.CollisionExitEvent, 'f');
  RunFor(1.2F);
  At("Floor").Destroy();
  RunFrames(3);
  EXPECT_EQ(heard, "abcdef");
}

TEST_F(Props, ALocalAreaMovesWithTheParent) {
  Place(R"([{"position": [10, 0, 0], "children": [{"name": "Toy", "position": [5, -5, 0.5], "components": {
    "KeepInSquareArea": {"local": true, "worldCenter": [1, 0, 0], "size": 2}}}]}])");
  RunFrames();
  EXPECT_EQ(At("Toy").Position(), Vec3(12, -1, 0.5F));
}
