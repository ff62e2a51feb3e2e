#include "toolkit/interaction/steps/game_step_manager.h"

#include <utility>

#include "support/engine_test.h"
#include "toolkit/interaction/interaction_types.h"

using testing::ElementsAre;
using testing::HasSubstr;

class GameSteps : public EngineTest {
 protected:
  GameSteps() {
    RegisterInteractionTypes();
    Place(R"([{"name": "Manager", "components": {"GameStepManager": {"steps": ["A", "B", "C"]}}},
      {"name": "Extra", "position": [0, 9, 0], "components": {"Camera": {}}},
      {"name": "A", "components": {"Camera": {}, "GameStep": {"cameras": [".", "Extra"]}, "StepExampleStep": {}}},
      {"name": "B", "position": [4, 0, 0], "rotation": [0, 90, 0], "components": {
        "Camera": {"fieldOfView": 20, "orthographicSize": 1, "depth": 3},
        "GameStep": {"cameras": ["."], "easeType": "linear"}, "StepExampleStep": {}}},
      {"name": "C", "position": [8, 0, 0], "components": {
        "Camera": {}, "GameStep": {"cameras": [".", "Extra"]}, "StepExampleStep": {}}}])");
    Manager().OnStepsCompleted.Subscribe(this, [this] { log.emplace_back("completed"); });
  }

  static GameStepManager& Manager() { return At<GameStepManager>("Manager"); }
  std::vector<std::string> TakeLog() { return std::exchange(log, {}); }
};

TEST_F(GameSteps, TheFirstStepIsThereAtOnceAndTheNextRunsWhenItsCamerasArrive) {
  Manager().Initialize(2);  // Too early: it starts with its own "startStep".
  RunFrames();
  EXPECT_THAT(TakeLog(), ElementsAre("Prepare step A", "Run step A"));
  EXPECT_THAT(Camera::All(), ElementsAre(Manager().GetCamera(0), Manager().GetCamera(1)));

  Manager().StepComplete();
  RunFrames(30);
  const Camera& camera = *Manager().GetCamera(0);
  EXPECT_THAT(TakeLog(), ElementsAre("Prepare step B", "No target camera 1 disabling camera"));
  EXPECT_THAT(Camera::All(), ElementsAre(&camera));
  EXPECT_THAT(Vec4(camera.Object().Position().x, camera.Object().EulerAngles().y, camera.fieldOfView,
                   camera.orthographicSize),
              IsNear(Vec4(2, 45, 40, 3), 1e-2));
  EXPECT_EQ(camera.depth, 3);
  RunFrames(30);
  EXPECT_THAT(TakeLog(), ElementsAre("Run step B"));
}

TEST_F(GameSteps, AChangeInTheMiddleOfATransitionRunsOnlyTheLastStep) {
  RunFrames();
  Manager().Initialize(0);
  Manager().StepComplete();
  RunFrames(30);
  log.clear();
  Manager().StepComplete();
  RunFrames(59);
  EXPECT_THAT(TakeLog(), ElementsAre("Prepare step C"));
  RunFor(2);
  EXPECT_TRUE(Manager().IsAtLastStep());
  Manager().StepComplete();
  EXPECT_THAT(TakeLog(), ElementsAre("Run step C", "completed"));
  EXPECT_EQ(Manager().GetCamera(0)->Object().Position(), Vec3(8, 0, 0));
}

TEST_F(GameSteps, SkippedStepsNeitherRunNorDrawAndAStepWithNoTransitionSnaps) {
  At<GameStep>("C").doTransition = false;
  RunFrames();
  Manager().Initialize(1);
  EXPECT_THAT(Camera::All(), ElementsAre(Manager().GetCamera(0)));
  Manager().StepComplete();
  EXPECT_THAT(log, ElementsAre("Prepare step B", HasSubstr("No target"), "Run step B", "Prepare step C",
                               "Run step C"));
  EXPECT_EQ(Manager().GetCamera(1)->Object().Position(), Vec3(0, 9, 0));
}

TEST_F(GameSteps, NumbersOutOfRangeShowNothingAndAStartPastTheEndEndsTheList) {
  RunFrames();
  Manager().Initialize(4);
  EXPECT_THAT(log, ElementsAre(HasSubstr("cannot start at step 4"), "completed"));
  EXPECT_EQ(Manager().GetCamera(0), nullptr);
  EXPECT_EQ(Manager().GetCamera(-1), nullptr);
}
