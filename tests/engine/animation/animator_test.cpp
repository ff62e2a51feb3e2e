/*
 * Runs a small state machine on a placed object and compares the pose, state names and recorded
 * events with values worked out by hand from the JSON. Make places "Toy" with a CallRecorder and
 * an Animator, and the tests then steer the Animator by parameters, cross-fades and layer weights,
 * letting time pass through RunFor and RunFrames. Toy rests at x = 1, so a coordinate that no
 * track drives shows its rest value. The expected numbers hang on the keys, speeds and exit times
 * in the machines, so a change there means working them out again.
 */
#include "engine/animation/animator.h"

#include "engine/core/missing.h"
#include "engine/scene/component_types.h"
#include "support/call_recorder.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// Idle lasts 1 s and loops. Hop's last key is at 2, but speed 2 plays it in 1 s. Idle moves x but
// not y, and Hop moves both but does not turn, so a blend shows which properties each state
// drives. The other two layers start with weight 0 and leave the pose alone until a test raises
// them.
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
  // Make's JSON asks for CallRecorder by name, so the type has to be registered before the object
  // is placed.
  AnimatorTest() { ComponentTypes::Add<CallRecorder>("CallRecorder"); }

  Animator& Make(std::string_view machine = kMachine) {
    // Doubled braces are literal ones to fmt. The machine goes in as an argument, so its own
    // braces need no doubling.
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
  // The clock stands at 0.7, past this round's exit moment of 0.5. The next one is at 1.5, so Idle
  // must still be current at 1.4 and gone at 1.6, although all conditions hold from here on.
  animator.SetFloat("happy", 1);
  RunFor(0.7F);
  EXPECT_EQ(animator.CurrentState(), "Idle");
  RunFor(0.2F);
  EXPECT_EQ(animator.CurrentState(), "Hop");

  // Without this, Idle would leave for Hop again during the 2 s run below.
  animator.SetFloat("happy", 0);
  // Hop began at 1.5 and reaches its exit time, 0.9 of its 1 s, at 2.4. The fade takes 0.25 of
  // that length, to 2.65, so 2.5 falls within it. "land", at the very end of the clip, is due
  // during this fade and must still be heard.
  RunFor(0.9F);
  EXPECT_EQ(animator.NextState(), "Idle");
  RunFor(2);
  EXPECT_EQ(animator.CurrentState(), "Idle");
  EXPECT_EQ(Position(), Vec3(2, 0, 0)) << "what Idle leaves alone is back at rest";
  EXPECT_THAT(At<CallRecorder>("Toy").notes, ElementsAre("crouch", "land"));
}

TEST_F(AnimatorTest, ACrossFadeLastsAPartOfTheStateLeftAndNeverJumpsWhenInterrupted) {
  Animator& animator = Make();
  // The fade lasts half of Idle's 1 s, so 15 frames, a quarter of a second, bring it halfway: x =
  // (2 + 10) / 2 = 6, y = (0 + 6) / 2 = 3 and a turn of (90 + 0) / 2 = 45.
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
    // The way from (6, 3, 0) back to (2, 0, 0) is 5 long, about 0.17 a frame over 30 frames.
    // Snapping to either state's own pose would be a step of 5 and fail here.
    ASSERT_THAT(Position(), IsNear(before, 0.4));
  }
  EXPECT_EQ(animator.CurrentState() + ">" + animator.NextState(), "Idle>");
}

TEST_F(AnimatorTest, LayersReplaceOrAddByTheirWeight) {
  Animator& animator = Make();
  // No layer is given: the state is found in layer 1, and with a duration of 0 it is current
  // before a frame has run.
  animator.CrossFade("Lean", 0);
  EXPECT_EQ(animator.CurrentState(1), "Lean");
  animator.SetLayerWeight(1, 0.25F);
  RunFrames();
  // Replacing mixes by weight: 0.75 * 2 + 0.25 * -2 = 1. Lean has no rotation track, so Idle's 90
  // degrees stay whole.
  EXPECT_THAT(Position(), IsNear(Vec3(1, 0, 0), 1e-4));
  EXPECT_NEAR(At("Toy").EulerAngles().y, 90, 0.01);

  animator.SetLayerWeight(2, 0.5F);
  RunFrames(2);
  // An additive layer adds its difference from the rest pose: Tilt's x of 4 is 3 above rest, half
  // of that is 1.5, and 1 + 1.5 = 2.5. The turn gains half of 90 degrees, giving 135.
  EXPECT_THAT(Position(), IsNear(Vec3(2.5F, 0, 0), 1e-4));
  EXPECT_NEAR(At("Toy").EulerAngles().y, 135, 0.01);
}

// A side-step walked the other way: the same state, played backwards by a parameter.
TEST_F(AnimatorTest, ANegativeSpeedPlaysAStateBackwardsWithItsEventsInReverse) {
  Animator& animator = Make(R"({
    "parameters": {"pace": -1},
    "layers": [{"default": "Step", "states": {
      "Step": {"clip": {"tracks": {"position.x": [[0, 0], [1, 10]]}}, "loop": true, "speedParameter": "pace",
               "events": [{"time": 0.25, "method": "Note", "argument": "left"},
                          {"time": 0.75, "method": "Note", "argument": "right"}]},
      "Bow": {"clip": {"tracks": {"position.x": [[0, 0], [1, 10]]}}, "speed": -1,
              "events": [{"time": 0.9, "method": "Note", "argument": "bow"},
                         {"time": 0.1, "method": "Note", "argument": "beyond the exit"}],
              "transitions": [{"to": "Step", "exitTime": 0.75}]}}}]})");
  // A reference, so the later checks see the notes added since.
  const std::vector<std::string>& notes = At<CallRecorder>("Toy").notes;
  const auto after = [&](float seconds) {
    RunFor(seconds);
    return Position().x;
  };
  EXPECT_NEAR(after(0.3F), 7, 0.01) << "it enters at the end";
  EXPECT_NEAR(after(0.5F), 2, 0.01);
  // 1.2 s have passed since the start at clip time 1, which wraps to 0.8. "right" at 0.75 is not
  // yet due a second time.
  EXPECT_NEAR(after(0.4F), 8, 0.01) << "and loops round backwards";
  EXPECT_THAT(notes, ElementsAre("right", "left"));
  animator.SetFloat("pace", 1);
  // From 0.8 forward by 0.5 wraps to 0.3 and passes "left" at 0.25 on the way.
  EXPECT_NEAR(after(0.5F), 3, 0.01) << "turned round on the spot";
  EXPECT_THAT(notes, ElementsAre("right", "left", "left"));

  animator.CrossFade("Bow", 0);
  EXPECT_NEAR(after(0.5F), 5, 0.01);
  // Counted from the clip's start, the exit at 0.75 would have been passed after 0.25 s. Counted
  // from the end, it comes after 0.75 s, at clip time 0.25, before the event at 0.1 is reached.
  EXPECT_EQ(animator.CurrentState(), "Bow");
  RunFor(0.3F);
  EXPECT_EQ(animator.CurrentState(), "Step") << "the exit time counts from the end";
  EXPECT_THAT(notes, ElementsAre("right", "left", "left", "bow"));
}

TEST_F(AnimatorTest, UnknownNamesAreNotedAndMistakesAreLoadErrors) {
  Animator& animator = Make();
  // Lean exists, but in layer 1, and here layer 0 is asked for.
  animator.CrossFade("Lean", 0, 0);
  animator.SetFloat("sad", 1);
  EXPECT_THAT(Missing::Names(), ElementsAre(HasSubstr("Lean"), HasSubstr("sad")));

  // Each pair is the body of a lone state "A" and a text that the load error must contain, so that
  // the message names the culprit.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"transitions": [{"to": "Nowhere"}]})", "Nowhere"},
      {R"({"transitions": [{"to": "A", "when": [["mood", ">", 0]]}]})", "mood"},
      {R"({"speedParameter": "pace"})", "pace"},
      {R"({"events": [{"time": 0, "method": "OnNothing"}]})", "OnNothing"},
      {R"({"clip": "model/pig#Walk"})", "to animate"}};
  for (const auto& mistake : cases) {
    EXPECT_THAT([&] { Make(R"({"layers": [{"states": {"A": )" + mistake.first + "}}]}"); },
                ThrowsMessage<ContentError>(HasSubstr(mistake.second)));
  }
}
