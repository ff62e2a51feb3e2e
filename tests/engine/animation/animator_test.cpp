#include "engine/animation/animator.h"

#include "engine/core/missing.h"
#include "engine/scene/component_types.h"
#include "support/call_recorder.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

constexpr std::string_view kMachine = R"({
  "parameters": {"random": 1.0, "happy": false},
  "layers": [
    {"default": "Idle", "states": {
      "Hop": {"clip": {"tracks": {"position.x": [[0, 10], [2, 10]], "position.y": [[0, 6]]}}, "speed": 2,
              "events": [{"time": 0.1, "method": "Note", "argument": "crouch"},
                         {"time": 2, "method": "Note", "argument": "land"}],
              "transitions": [{"to": "Idle", "exitTime": 0.9, "duration": 0.25}]},
      "Idle": {"clip": {"tracks": {"position.x": [[0, 2], [1, 2]], "rotation.y": [[0, 90]]}}, "loop": true,
               "transitions": [{"to": "Hop", "exitTime": 0.5, "when": [["random", "<", 0.2], ["happy", "==", true]]}]}}},
    {"weight": 0, "states": {"Rest": {}, "Lean": {"clip": {"tracks": {"position.x": [[0, -2]]}}}}},
    {"weight": 0, "additive": true, "states": {
      "Tilt": {"clip": {"tracks": {"position.x": [[0, 4]], "rotation.y": [[0, 90]]}}}}}]})";

class AnimatorTest : public EngineTest {
 protected:
  AnimatorTest() { ComponentTypes::Add<CallRecorder>("CallRecorder"); }

  Animator& Make(std::string_view machine = kMachine) {
    Place(fmt::format(R"([{{"name": "Toy", "position": [1, 0, 0],
      "components": {{"CallRecorder": {{}}, "Animator": {{"controller": {}}}}}}}])",
                      machine));
    return At<Animator>("Toy");
  }
  static Vec3 Position() { return At("Toy").Position(); }
};

TEST_F(AnimatorTest, ATransitionWaitsForAllItsConditionsAndForItsMomentInTheLoop) {
  Animator& animator = Make();
  animator.SetFloat("random", 0.1F);
  RunFor(0.7F);
  animator.SetFloat("happy", 1);
  RunFor(0.7F);
  EXPECT_EQ(animator.CurrentState(), "Idle");
  RunFor(0.2F);
  EXPECT_EQ(animator.CurrentState(), "Hop");

  animator.SetFloat("happy", 0);
  RunFor(0.9F);
  EXPECT_EQ(animator.NextState(), "Idle");
  RunFor(2);
  EXPECT_EQ(animator.CurrentState(), "Idle");
  EXPECT_EQ(Position(), Vec3(2, 0, 0)) << "what Idle leaves alone is back at rest";
  EXPECT_THAT(At<CallRecorder>("Toy").notes, ElementsAre("crouch", "land"));
}

TEST_F(AnimatorTest, ACrossFadeLastsAPartOfTheStateLeftAndNeverJumpsWhenInterrupted) {
  Animator& animator = Make();
  animator.CrossFade("Hop", 0.5F, 0, 0.1F);
  RunFrames(15);
  EXPECT_EQ(animator.CurrentState() + ">" + animator.NextState(), "Idle>Hop");
  EXPECT_THAT(Position(), IsNear(Vec3(6, 3, 0), 1e-3));
  EXPECT_NEAR(At("Toy").EulerAngles().y, 45, 0.01);
  EXPECT_THAT(At<CallRecorder>("Toy").notes, IsEmpty()) << "the offset skips the first event";

  animator.CrossFade("Idle", 0.5F);
  for (int frame = 0; frame < 31; ++frame) {
    const Vec3 before = Position();
    RunFrames();
    ASSERT_THAT(Position(), IsNear(before, 0.4));
  }
  EXPECT_EQ(animator.CurrentState() + ">" + animator.NextState(), "Idle>");
}

TEST_F(AnimatorTest, LayersReplaceOrAddByTheirWeight) {
  Animator& animator = Make();
  animator.CrossFade("Lean", 0);
  EXPECT_EQ(animator.CurrentState(1), "Lean");
  animator.SetLayerWeight(1, 0.25F);
  RunFrames();
  EXPECT_THAT(Position(), IsNear(Vec3(1, 0, 0), 1e-4));
  EXPECT_NEAR(At("Toy").EulerAngles().y, 90, 0.01);

  animator.SetLayerWeight(2, 0.5F);
  RunFrames(2);
  EXPECT_THAT(Position(), IsNear(Vec3(2.5F, 0, 0), 1e-4));
  EXPECT_NEAR(At("Toy").EulerAngles().y, 135, 0.01);
}

TEST_F(AnimatorTest, UnknownNamesAreNotedAndMistakesAreLoadErrors) {
  Animator& animator = Make();
  animator.CrossFade("Lean", 0, 0);
  animator.SetFloat("sad", 1);
  EXPECT_THAT(Missing::Names(), ElementsAre(HasSubstr("Lean"), HasSubstr("sad")));

  const std::pair<std::string, std::string> cases[] = {
      {R"({"transitions": [{"to": "Nowhere"}]})", "Nowhere"},
      {R"({"transitions": [{"to": "A", "when": [["mood", ">", 0]]}]})", "mood"},
      {R"({"events": [{"time": 0, "method": "OnNothing"}]})", "OnNothing"},
      {R"({"clip": "model/pig#Walk"})", "to animate"}};
  for (const auto& mistake : cases) {
    EXPECT_THAT([&] { Make(R"({"layers": [{"states": {"A": )" + mistake.first + "}}]}"); },
                ThrowsMessage<ContentError>(HasSubstr(mistake.second)));
  }
}
