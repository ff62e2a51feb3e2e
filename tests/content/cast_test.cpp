/*
 * Checks the animated figures against what the game expects of them. Some tests walk the state
 * machine as data, following transitions and collecting event names; others play it through an
 * Animator, frame by frame, and measure where the bones go. Customers are placed from a bare model
 * and get their Animator within the test, while walkers come complete from their templates. Feet
 * are judged by their height above their own lowest point, which serves as the ground.
 */
#include <algorithm>
#include <map>
#include <set>

#include "app/app.h"
#include "engine/animation/animator.h"
#include "engine/core/text.h"
#include "engine/io/resources.h"
#include "engine/scene/component_types.h"
#include "engine/scene/template.h"
#include "game/gameplay/customer/icecream_animal.h"
#include "game/shell/scenery/back_ground_object.h"
#include "support/engine_test.h"

namespace {

using Names = std::vector<std::string>;

/// The game enters a customer's states this far in, and so skips earlier events.
constexpr float kEntry = 0.1F;

class CastTest : public EngineTest {
 protected:
  /// Plays the state once round and expects each footfall event when its foot is at its lowest.
  /// Sample i is the pose i + 1 frames into the state.
  void ExpectFootfallsOnTheGround(SceneObject& figure, const StateMachine& machine,
                                  const std::string& state) {
    // No fade, so that the poses measured belong to this state alone.
    figure.Get<Animator>()->CrossFade(state, 0);
    const Timeline& timeline = machine.layers[0].states[machine.layers[0].IndexOf(state).value()].timeline;
    std::map<std::string, std::vector<float>> heights;
    for (float time = 0; time < timeline.length; time += kFrame) {
      RunFrames();
      for (const char* foot : {"FootL", "FootR"}) heights[foot].push_back(figure.Find(foot)->Position().y);
    }
    ASSERT_FALSE(timeline.events.empty()) << state;
    for (const AnimationEvent& event : timeline.events) {
      // Any event other than the left foot's is taken for the right foot's, so the state must hold
      // footfall events alone.
      const std::vector<float>& foot = heights[event.method == "OnLeftFootGrounded" ? "FootL" : "FootR"];
      // At 60 frames a second an event at 0.5 is frame 30, which is sample 29. An event at 0 would
      // give -1, so it is clamped to the first sample, and one past the end to the last.
      const auto frame = std::clamp<long>(std::lround(event.time / kFrame) - 1, 0, long(foot.size()) - 1);
      EXPECT_LT(foot[frame] - std::ranges::min(foot), 0.01F)
          << state << " " << event.method << " at " << event.time;
    }
  }
};

/// Notes the frame of each footstep that a walk sounds.
class FootstepListener : public Component {
 public:
  // The names must match the clip's events, since the animation finds the methods by name.
  static void Describe(Type<FootstepListener>& type) {
    type.Method("OnLeftFootGrounded", &FootstepListener::Left)
        .Method("OnRightFootGrounded", &FootstepListener::Right);
  }

  // The foot is noted by its bone's name, so that the test can match it with the path recorded for
  // that bone.
  void Left() { heard.emplace_back("FootL", frame); }
  void Right() { heard.emplace_back("FootR", frame); }

  std::vector<std::pair<std::string, int>> heard;
  // Set by the test's own loop; the listener does not count frames itself.
  int frame = 0;
};

class CustomerModelTest : public CastTest, public testing::WithParamInterface<std::string> {
 protected:
  // `machine` is loaded by its initializer before this body runs, so a missing animation fails
  // before the model is placed.
  CustomerModelTest() {
    ComponentTypes::Add<FootstepListener>("FootstepListener");
    Place(
        fmt::format(R"([{{"name": "Customer", "model": "model/{}", "rotation": [0, 180, 0]}}])", GetParam()));
  }

  /// The events on the way from a state to Idle, or round the state once if it leads nowhere.
  Names EventsFrom(std::string_view name, const StateMachine::Parameters& parameters) const {
    const StateMachine::Layer& layer = machine->layers[0];
    const auto holds = [&](const StateMachine::Condition& condition) {
      // A parameter that the caller leaves out has the machine's own starting value.
      const auto& values = parameters.contains(condition.parameter) ? parameters : machine->parameters;
      return condition.compare(values.at(condition.parameter), condition.value);
    };
    Names events;
    std::size_t index = layer.IndexOf(name).value();
    // `entry` is a fraction of the state's length: a state of 2 seconds is entered at 0.2. The
    // states that follow are played from their start. The route must reach Idle or a state without
    // an exit, or this loop would not end.
    for (float entry = kEntry;; entry = 0) {
      const StateMachine::State& state = layer.states[index];
      // The first transition whose conditions all hold wins, so their order matters. One without
      // conditions holds at once and hides those after it.
      const auto exit = std::ranges::find_if(state.transitions, [&](const auto& transition) {
        return std::ranges::all_of(transition.when, holds);
      });
      const bool stays = exit == state.transitions.end();
      const float length = state.timeline.length;
      // Events after the exit are not counted: with an exit time of 0.9, a state of 2 seconds is
      // left at 1.8.
      const float end = stays ? length : length * exit->exitTime.value();
      for (const auto& passing : state.timeline.EventsBetween(entry * length, end, false))
        events.push_back(passing.event->method);
      // A state with no way out must loop, or the figure would stop in its last pose.
      EXPECT_TRUE(!stays || state.timeline.loop) << state.name << " ends frozen";
      // Idle's own events are left out, as the route ends on reaching it.
      if (stays || layer.states[exit->to].name == "Idle") return events;
      index = exit->to;
    }
  }

  std::shared_ptr<const StateMachine> machine = Resources::Require<StateMachine>("animation/" + GetParam());
};

TEST_P(CustomerModelTest, HasEveryStateParameterAndLayerThatTheGameAsksFor) {
  ASSERT_EQ(machine->layers.size(), 3U);
  for (const char* state :
       {"Idle", "Amazing1", "Amazing2", "Chew", "Lick", "Sad", "Byebye", "Pay", "Hello", "Walk", "Turn",
        "FirstBall", "Jump", "Cheer", "LeanLeft", "LeanRight", "LeftBack", "RightBack"})
    EXPECT_TRUE(machine->layers[0].IndexOf(state)) << state;
  // The customer starts in Idle, and the parameter values below are the ones it starts with.
  EXPECT_EQ(machine->layers[0].states[machine->layers[0].defaultState].name, "Idle");
  for (const auto& [parameter, value] :
       {std::pair("random", 1.F), {"happy", 0.F}, {"licklip", 0.F}, {"burp", 0.F}}) {
    ASSERT_TRUE(machine->parameters.contains(parameter)) << parameter;
    EXPECT_EQ(machine->parameters.at(parameter), value) << parameter;
  }
  // The lean layers hold a pose, and stay off until a lean has ended.
  for (const std::size_t layer : {1, 2}) {
    EXPECT_EQ(machine->layers[layer].weight, 0) << layer;
    EXPECT_TRUE(machine->layers[layer].states.at(0).timeline.loop) << layer;
  }
}

TEST_P(CustomerModelTest, EachStateRaisesItsEventsAndReturnsToIdle) {
  const Names steps = {"OnLeftFootGrounded", "OnRightFootGrounded"};
  // The parameters given here override the machine's. For Idle, "random" chooses what follows:
  // 0.05, 0.15 and 0.25 each expect another event after "OnIdle", and 1 expects none.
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
  // With no parameters given, these run on the machine's starting values and must pass no event at
  // all.
  for (const char* state : {"Hello", "FirstBall", "Amazing1", "Amazing2", "Jump", "Sad", "Cheer"})
    EXPECT_EQ(EventsFrom(state, {}), Names()) << state;
  EXPECT_TRUE(machine->parameters.contains("licklip"));
}

TEST_P(CustomerModelTest, LeansHandOverToTheirLayersAndBackWithoutAJump) {
  Animator& animator = At("Customer").Add<Animator>();
  animator.SetController(machine);
  // Switches the base layer at once, lets it play, and returns where the mouth is then. The layer
  // weights stay as the test last set them.
  const auto mouthAfter = [&](const std::string& state, float seconds) {
    animator.CrossFade(state, 0);
    RunFor(seconds);
    return At("Customer/Mouth").Position();
  };
  const Vec3 upright = mouthAfter("Idle", kFrame);

  for (const auto& [side, layer, direction] : {std::tuple{"Left", 1, -1.F}, {"Right", 2, 1.F}}) {
    SCOPED_TRACE(side);
    const Vec3 leaning = mouthAfter(fmt::format("Lean{}", side), 0.75F);
    // The sign makes both sides count as positive: a move of -0.2 to the left times -1 is 0.2.
    EXPECT_GT((leaning.x - upright.x) * direction, 0.15F);
    // The pose layer is turned on before the base layer leaves the lean, so that it holds the lean
    // while the base plays Idle. The mouth must hardly move in that handover.
    animator.SetLayerWeight(layer, 1);
    EXPECT_THAT(mouthAfter("Idle", kFrame), IsNear(leaning, 0.03F));
    // The way back plays on the base layer while the pose layer is still on; together they must
    // end upright.
    EXPECT_THAT(mouthAfter(fmt::format("{}Back", side), 0.95F), IsNear(upright, 0.03F));
    // Off again, or the next side would be measured with this lean still applied.
    animator.SetLayerWeight(layer, 0);
  }
}

TEST_P(CustomerModelTest, HasThePartsThatTheGameAimsAndAttachesTo) {
  // No Animator is added here, so these are the model's own rest directions. Aiming a bone's
  // forward axis turns the face only if the two agree.
  for (const char* bone : {"Customer/Head", "Customer/Head/EyeL", "Customer/Head/EyeR"})
    EXPECT_THAT(At(bone).Forward(), IsNear(At("Customer").Forward(), 1e-3F)) << bone;
  for (const char* part : {"HandL", "HandR", "Mouth", "FaceSmear"})
    EXPECT_TRUE(At("Customer").Find(part)) << part;
}

TEST_P(CustomerModelTest, StepsSoundWhenAFootComesDown) {
  At("Customer").Add<Animator>().SetController(machine);
  RunFrames();
  ExpectFootfallsOnTheGround(At("Customer"), *machine, "Walk");
}

// A customer faces the player all the way to and from the windows, so its walk is a side-step, played
// backwards on the way back. Either way a foot on the ground must stay where it was put down, and a step
// must sound as its foot lands. The game moves the customer to its own left (+x) with "walkDirection" 1.
TEST_P(CustomerModelTest, PlantedFeetKeepStillWhileTheCustomerWalksEitherWay) {
  App::RegisterTypes();
  std::string kind = GetParam();
  // The prefabs are named "Pig" where the parameter is "pig".
  kind[0] = static_cast<char>(std::toupper(kind[0]));
  // Made only to read the speed and the size that the game uses, and destroyed before the walk is
  // measured.
  SceneObject& made = Resources::Require<Template>("prefab/animal/" + kind)->Instantiate();
  const IcecreamAnimal& animal = *made.Get<IcecreamAnimal>();
  // The speed is read through the type's description, which writes the field as text.
  const float speed = std::stof(animal.Description().FindField("walkSpeed")->write(animal));
  const Vec3 scale = made.Find("Figure")->WorldScale();
  made.DestroyNow();

  SceneObject& customer = At("Customer");
  // The stride grows with the figure, so the speed fits the feet only at the game's scale.
  customer.SetLocalScale(scale);
  Animator& animator = customer.Add<Animator>();
  animator.SetController(machine);
  FootstepListener& listener = customer.Add<FootstepListener>();
  for (const float direction : {1.F, -1.F}) {
    SCOPED_TRACE(direction);
    animator.SetFloat("walkDirection", direction);
    // Enters the walk where the game does, a tenth of the way in.
    animator.CrossFade("Walk", 0, 0, kEntry);
    // Steps heard in the other direction must not count for this one.
    listener.heard.clear();
    std::map<std::string, std::vector<Vec3>> feet;
    // The listener's frame is the loop counter itself, so a step heard during `RunFrames` carries
    // the index of the sample stored right after it.
    for (listener.frame = 0; listener.frame < 150; ++listener.frame) {
      customer.Translate(Vec3(direction * speed * kFrame, 0, 0));
      RunFrames();
      for (const char* foot : {"FootL", "FootR"}) feet[foot].push_back(customer.Find(foot)->Position());
    }
    for (const auto& [foot, path] : feet) {
      const float ground = std::ranges::min(path, {}, [](const Vec3& p) { return p.y; }).y;
      // On the ground means within 0.01 of this foot's lowest point on this walk.
      const auto planted = [&path = path, ground](std::size_t frame) {
        return path[frame].y < ground + 0.01F;
      };
      float slid = 0, still = 0;
      for (std::size_t frame = 1; frame < path.size(); ++frame) {
        // Only a foot that is down in both frames can slide; the frames of landing and lifting are
        // left out.
        if (!planted(frame) || !planted(frame - 1)) continue;
        // Absolute distances, so that sliding to and fro does not cancel out.
        slid += std::abs(path[frame].x - path[frame - 1].x);
        still += kFrame;
      }
      // This also keeps the division below from dividing by zero.
      ASSERT_GT(still, 0.25F) << foot << " is hardly ever on the ground";
      // The mean speed of a planted foot over the ground. At a walk of 2 units a second it may
      // drift by less than 0.3 a second.
      EXPECT_LT(slid / still, 0.15F * speed) << foot << " slides";

      int steps = 0;
      for (const auto& [heardFoot, frame] : listener.heard) {
        if (heardFoot != foot) continue;
        ++steps;
        // Goes back to the first frame of this stretch on the ground. A step heard at frame 43
        // with the foot down since 40 landed at 40, 3 frames earlier, and passes.
        int landed = frame;
        while (landed > 0 && planted(landed - 1)) --landed;
        EXPECT_TRUE(planted(frame) && frame - landed <= 6)
            << foot << " sounds at frame " << frame << ", having landed at " << landed;
      }
      // Without this, a walk that sounds no steps would pass the loop above.
      EXPECT_GE(steps, 3) << foot;
    }
  }
}

// A child tells two motions apart by where the paws, the head and the mouth go. Two clips are alike when, at
// every moment, each of these is within a few centimetres of where it is in the other.
TEST_P(CustomerModelTest, EveryStateIsAMotionOfItsOwn) {
  constexpr int kSamples = 12;
  std::vector<const SceneObject*> parts;
  for (const char* part : {"HandL", "HandR", "Head", "Mouth", "TongueTip"})
    parts.push_back(At("Customer").Find(part));
  Animator& animator = At("Customer").Add<Animator>();
  animator.SetController(machine);
  std::map<std::string, std::vector<Vec3>> paths;
  for (const StateMachine::State& state : machine->layers[0].states) {
    std::vector<Vec3>& path = paths[state.name];
    animator.CrossFade(state.name, 0);
    // Sampling by fractions of the length compares clips of different lengths at matching moments:
    // a clip of 2.4 seconds is sampled every 0.2.
    const float step = state.timeline.length / kSamples;
    for (int sample = 0; sample < kSamples; ++sample) {
      // The first sample needs one frame for the new state to pose the figure.
      RunFor(sample ? step : kFrame);
      // The parts are added in the same order for each sample, so equal indexes in two paths mean
      // the same part at the same moment.
      for (const SceneObject* part : parts) path.push_back(part->Position());
    }
  }
  // The way back from a lean, played alone, is a lean to the other side: it only ever plays over its pose
  // layer.
  const std::set<std::pair<std::string, std::string>> mirrors = {{"LeanLeft", "RightBack"},
                                                                 {"LeanRight", "LeftBack"}};
  for (auto one = paths.begin(); one != paths.end(); ++one) {
    for (auto other = std::next(one); other != paths.end(); ++other) {
      // The map runs in alphabetical order, so a pair in `mirrors` must have its earlier name
      // first to be found.
      if (mirrors.contains({one->first, other->first})) continue;
      // The largest distance counts, so one part that differs at one moment is enough to tell two
      // states apart.
      float apart = 0;
      for (std::size_t index = 0; index < one->second.size(); ++index)
        apart = std::max(apart, glm::distance(one->second[index], other->second[index]));
      EXPECT_GT(apart, 0.12F) << one->first << " and " << other->first << " look the same";
    }
  }
}

// Lower case, as these names complete the model and animation paths.
INSTANTIATE_TEST_SUITE_P(Cast, CustomerModelTest, testing::Values("pig", "hippo", "bear", "cow"));

}  // namespace

class WalkerTest : public CastTest, public testing::WithParamInterface<std::string> {
 protected:
  // The templates name component types, which must be registered before one is instantiated.
  WalkerTest() { App::RegisterTypes(); }
};

// The promenade's walkers cross the screen feet and all: a foot on the ground must stay where it was put
// down.
TEST_P(WalkerTest, PlantedFeetKeepStillWhileTheWalkerCrosses) {
  SceneObject& walker =
      Resources::Require<Template>("prefab/backgroundobject/BackGround" + GetParam())->Instantiate();
  const float speed = walker.Get<BackGroundObject>()->Speed();
  struct Sample {
    // `along` is the position measured in the walker's forward direction, so the test works
    // whichever way the walker faces.
    float height, along;
  };
  std::map<std::string, std::vector<Sample>> feet;
  for (int frame = 0; frame < 150; ++frame) {
    // The test moves the walker itself, at its own speed, so that its feet should cancel the
    // movement while they are down.
    walker.Translate(walker.Forward() * speed * kFrame);
    RunFrames();
    for (const char* foot : {"FootL", "FootR"}) {
      const Vec3 position = walker.Find(foot)->Position();
      feet[foot].push_back({position.y, glm::dot(position, walker.Forward())});
    }
  }
  for (const auto& [foot, samples] : feet) {
    const float ground = std::ranges::min(samples, {}, &Sample::height).height;
    float slid = 0, planted = 0;
    for (std::size_t index = 1; index < samples.size(); ++index) {
      // Both samples must be on the ground, or the swing of the foot would count as sliding.
      if (samples[index].height > ground + 0.01F || samples[index - 1].height > ground + 0.01F) continue;
      slid += std::abs(samples[index].along - samples[index - 1].along);
      planted += kFrame;
    }
    ASSERT_GT(planted, 0.5F) << foot << " is never on the ground";
    EXPECT_LT(slid / planted, 0.15F * speed) << foot << " slides";
  }
}

TEST_P(WalkerTest, StepsSoundWhenAFootComesDown) {
  SceneObject& walker =
      Resources::Require<Template>("prefab/backgroundobject/BackGround" + GetParam())->Instantiate();
  RunFrames();
  // "Pig" gives "animation/pig_walker". The event times come from this machine and the poses from
  // the Animator on "Figure", so both must be the same animation.
  const auto machine =
      Resources::Require<StateMachine>(fmt::format("animation/{}_walker", ToLower(GetParam())));
  ExpectFootfallsOnTheGround(*walker.Find("Figure"), *machine, "Stroll");
}

// Capitalised for the template names; the animation's name is put in lower case where it is used.
INSTANTIATE_TEST_SUITE_P(Cast, WalkerTest, testing::Values("Pig", "Hippo", "Bear", "Cow"));
