#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/io/resources.h"
#include "support/engine_test.h"

namespace {

using Names = std::vector<std::string>;

/// The game enters a customer's states this far in, and so skips earlier events.
constexpr float kEntry = 0.1F;

class CustomerModelTest : public EngineTest, public testing::WithParamInterface<std::string> {
 protected:
  CustomerModelTest() {
    Place(
        fmt::format(R"([{{"name": "Customer", "model": "model/{}", "rotation": [0, 180, 0]}}])", GetParam()));
  }

  /// The events on the way from a state to Idle, or round the state once if it leads nowhere.
  Names EventsFrom(std::string_view name, const StateMachine::Parameters& parameters) const {
    const StateMachine::Layer& layer = machine->layers[0];
    const auto holds = [&](const StateMachine::Condition& condition) {
      const auto& values = parameters.contains(condition.parameter) ? parameters : machine->parameters;
      return condition.compare(values.at(condition.parameter), condition.value);
    };
    Names events;
    std::size_t index = layer.IndexOf(name).value();
    for (float entry = kEntry;; entry = 0) {
      const StateMachine::State& state = layer.states[index];
      const auto exit = std::ranges::find_if(state.transitions, [&](const auto& transition) {
        return std::ranges::all_of(transition.when, holds);
      });
      const bool stays = exit == state.transitions.end();
      const float length = state.timeline.length;
      const float end = stays ? length : length * exit->exitTime.value();
      for (const auto& passing : state.timeline.EventsBetween(entry * length, end, false))
        events.push_back(passing.event->method);
      EXPECT_TRUE(!stays || state.timeline.loop) << state.name << " ends frozen";
      if (stays || layer.states[exit->to].name == "Idle") return events;
      index = exit->to;
    }
  }

  std::shared_ptr<const StateMachine> machine = Resources::Require<StateMachine>("animation/" + GetParam());
};

TEST_P(CustomerModelTest, EachStateRaisesItsEventsAndReturnsToIdle) {
  const Names steps = {"OnLeftFootGrounded", "OnRightFootGrounded"};
  const struct {
    std::string state;
    StateMachine::Parameters parameters;
    Names events;
  } cases[] = {
      {"Idle", {{"random", 1}}, {"OnIdle"}},
      {"Idle", {{"random", 0.05}}, {"OnIdle", "OnRandomAnimation1"}},
      {"Idle", {{"random", 0.15}}, {"OnIdle", "OnRandomAnimation2"}},
      {"Idle", {{"random", 0.25}}, {"OnIdle", "OnWant"}},
      {"Walk", {}, steps},
      {"Turn", {}, steps},
      {"Chew", {{"happy", 1}}, {"OnYummy"}},
      {"Chew", {{"happy", 0}}, {"OnBurp"}},
      {"Lick", {{"burp", 0}}, {"OnLickStart", "OnLickFinish"}},
      {"Lick", {{"burp", 1}}, {"OnLickStart", "OnBurpAfterLick", "OnLickFinish"}},
      {"Pay", {}, {"OnPay"}},
      {"Byebye", {}, {"OnByebye"}},
  };
  for (const auto& [state, parameters, events] : cases)
    EXPECT_EQ(EventsFrom(state, parameters), events) << state;
  for (const char* state : {"Hello", "FirstBall", "Amazing1", "Amazing2", "Jump", "Sad", "Cheer"})
    EXPECT_EQ(EventsFrom(state, {}), Names()) << state;
  EXPECT_TRUE(machine->parameters.contains("licklip"));
}

TEST_P(CustomerModelTest, LeansHandOverToTheirLayersAndBackWithoutAJump) {
  Animator& animator = At("Customer").Add<Animator>();
  animator.SetController(machine);
  const auto mouthAfter = [&](const std::string& state, float seconds) {
    animator.CrossFade(state, 0);
    RunFor(seconds);
    return At("Customer/Mouth").Position();
  };
  const Vec3 upright = mouthAfter("Idle", kFrame);

  for (const auto& [side, layer, direction] : {std::tuple{"Left", 1, -1.F}, {"Right", 2, 1.F}}) {
    SCOPED_TRACE(side);
    const Vec3 leaning = mouthAfter(fmt::format("Lean{}", side), 0.75F);
    EXPECT_GT((leaning.x - upright.x) * direction, 0.15F);
    animator.SetLayerWeight(layer, 1);
    EXPECT_THAT(mouthAfter("Idle", kFrame), IsNear(leaning, 0.03F));
    EXPECT_THAT(mouthAfter(fmt::format("{}Back", side), 0.95F), IsNear(upright, 0.03F));
    animator.SetLayerWeight(layer, 0);
  }
}

TEST_P(CustomerModelTest, HasThePartsThatTheGameAimsAndAttachesTo) {
  for (const char* bone : {"Customer/Head", "Customer/Head/EyeL", "Customer/Head/EyeR"})
    EXPECT_THAT(At(bone).Forward(), IsNear(At("Customer").Forward(), 1e-3F)) << bone;
  for (const char* part : {"HandL", "HandR", "Mouth", "FaceSmear"})
    EXPECT_TRUE(At("Customer").Find(part)) << part;
}

INSTANTIATE_TEST_SUITE_P(Cast, CustomerModelTest, testing::Values("pig", "hippo", "bear", "cow"));

}  // namespace
