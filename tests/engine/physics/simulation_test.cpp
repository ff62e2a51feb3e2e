/*
 * Drives the physics engine through whole scenes: a test places objects from JSON, lets simulated
 * time pass, then checks positions, speeds, sleep and the events that came in. Build turns neutral
 * words into the components of one dimension, so one scene text serves the parameterised tests in
 * 3D and in 2D. A Witness sits on an object and turns its collision and trigger callbacks into
 * short strings such as "hit Floor", which Take hands over in order of arrival. Expected numbers
 * come from plain mechanics, with tolerances for the error of stepping. The tests at the end use
 * 3D components only.
 */
#include <functional>

#include "engine/core/time.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/rigidbody_2d.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down enters and exits, 3D and 2D alike.
class Witness : public Component, public ContactListener, public ContactListener2D {
 public:
  // Leaves the list empty, so the next call returns only what has happened since this one.
  std::vector<std::string> Take() { return std::exchange(seen, {}); }

  // Starts as a lambda that does nothing, because calling an empty std::function would throw on
  // the first hit.
  std::function<void()> onEnter = [] {};
  int stays = 0;
  // Both hold the latest hit only; trigger events and exits leave them as they were.
  Vec3 normal{0}, relativeVelocity{0};

 private:
  void OnCollisionEnter(const Collision& collision) override { Hit(collision); }
  void OnCollisionEnter2D(const Collision2D& collision) override { Hit(collision); }
  void OnCollisionStay(const Collision&) override { ++stays; }
  void OnCollisionStay2D(const Collision2D&) override { ++stays; }
  void OnCollisionExit(const Collision& collision) override { See("part", collision.collider); }
  void OnCollisionExit2D(const Collision2D& collision) override { See("part", collision.collider); }
  void OnTriggerEnter(Collider& other) override { Enter("in", &other); }
  void OnTriggerEnter2D(Collider2D& other) override { Enter("in", &other); }
  void OnTriggerExit(Collider* other) override { See("out", other); }
  void OnTriggerExit2D(Collider2D* other) override { See("out", other); }

  // One template serves both dimensions, since both collision types are a BasicCollision. The
  // fields are stored before Enter runs, so an onEnter callback already sees them.
  template <class Kind>
  void Hit(const BasicCollision<Kind>& collision) {
    normal = collision.normal;
    relativeVelocity = collision.relativeVelocity;
    Enter("hit", collision.collider);
  }

  // The callback comes last on purpose. It may destroy the other object, whose name See still has
  // to read, or the object this Witness sits on, after which no member may be touched.
  void Enter(std::string_view what, const Component* other) {
    See(what, other);
    onEnter();
  }

  // An exit can arrive with a null collider when the other side has been destroyed, and that is
  // written as "nothing". A collider that is merely switched off still gives its name.
  void See(std::string_view what, const Component* other) {
    seen.push_back(fmt::format("{} {}", what, other ? other->Object().name : "nothing"));
  }

  std::vector<std::string> seen;
};

/// Every test runs in 3D and, when the parameter is true, in 2D.
class SimulationTest : public EngineTest, public testing::WithParamInterface<bool> {
 protected:
  /// `entries` may say BALL, BOX, BODY and KINEMATIC for this dimension's components and field.
  void Build(std::string entries) {
    // KINEMATIC stands for a field together with its value, so it belongs inside the braces of
    // BODY, as in BODY: {"mass": 2, KINEMATIC}.
    const bool flat = GetParam();
    for (const auto& [word, text] :
         {std::pair<std::string, std::string>{"BALL", flat ? R"("CircleCollider2D")" : R"("SphereCollider")"},
          {"BOX", flat ? R"("BoxCollider2D")" : R"("BoxCollider")"},
          {"BODY", flat ? R"("Rigidbody2D")" : R"("Rigidbody")"},
          {"KINEMATIC", flat ? R"("bodyType": "Kinematic")" : R"("isKinematic": true)"}}) {
      // Searches from the start again after each replacement. This ends because the search minds
      // upper and lower case and no replacement contains its own word in capitals; object names
      // must avoid these words too.
      for (std::size_t at; (at = entries.find(word)) != std::string::npos;)
        entries.replace(at, word.size(), text);
    }
    Place(entries);
  }

  /// Its top is at y = 0.
  void BuildFloor() {
    Build(R"([{"name": "Floor", "position": [0, -0.5, 0], "scale": [20, 1, 20], "components": {BOX: {}}}])");
  }

  /// A ball of radius 0.5, 2 above the floor.
  Witness& DropBall() {
    Build(R"([{"name": "Ball", "position": [0, 2.5, 1], "components": {BALL: {}, BODY: {}}}])");
    return At("Ball").Add<Witness>();
  }

  void SetKinematic(std::string_view name, bool on) {
    if (GetParam()) {
      At<Rigidbody2D>(name).bodyType = on ? BodyType::Kinematic : BodyType::Dynamic;
    } else {
      At<Rigidbody>(name).isKinematic = on;
    }
  }

  void Push(std::string_view name, Vec3 amount, ForceMode mode) {
    GetParam() ? At<Rigidbody2D>(name).AddForce(amount, mode) : At<Rigidbody>(name).AddForce(amount, mode);
  }

  Vec3 VelocityOf(std::string_view name) {
    // The 2D velocity is lifted to three components with z = 0, so both dimensions compare against
    // the same Vec3.
    return GetParam() ? Vec3(At<Rigidbody2D>(name).Velocity(), 0) : At<Rigidbody>(name).Velocity();
  }

  // Sets both worlds at once, so a test need not ask which dimension it runs in.
  static void SetGravity(Vec3 gravity) { Physics2D::gravity = Physics::gravity = gravity; }
  static float HeightOf(std::string_view name) { return At(name).Position().y; }
};

INSTANTIATE_TEST_SUITE_P(, SimulationTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "2D" : "3D"; });

// The ball's underside starts 2 above the floor, so it lands after sqrt(2 * 2 / 9.81) = 0.64 s at
// sqrt(2 * 9.81 * 2) = 6.26 units a second.
TEST_P(SimulationTest, ABallFallsLandsOnceAndSleeps) {
  BuildFloor();
  Witness& floor = At("Floor").Add<Witness>();
  Witness& ball = DropBall();
  RunFor(0.5F);
  // After half a second it has fallen 9.81 * 0.5 * 0.5 / 2 = 1.23 and is still in the air, at
  // about 1.27.
  EXPECT_NEAR(HeightOf("Ball"), 2.5F - 9.81F / 8, 0.05F);
  RunFor(2.5F);
  // The z of 1 has to survive the fall in 2D as well, where the simulation itself knows no depth.
  EXPECT_THAT(At("Ball").Position(), IsNear(Vec3(0, 0.5F, 1), 0.02F));
  EXPECT_THAT(ball.Take(), ElementsAre("hit Floor"));
  EXPECT_THAT(floor.Take(), ElementsAre("hit Ball"));
  // Each side gets the normal that points towards itself: up for the ball, down for the floor.
  EXPECT_THAT(ball.normal, IsNear(kUp, 0.01F));
  EXPECT_THAT(floor.normal, IsNear(-kUp, 0.01F));
  // Positive although the ball moves down: it is the floor's velocity minus the ball's, 0 -
  // (-6.26).
  EXPECT_THAT(ball.relativeVelocity, IsNear(Vec3(0, 6.2F, 0), 0.3F));
  // Contact lasts for about the last 2.36 of the 3 seconds, so stays must arrive at more than 50 a
  // second.
  EXPECT_GT(ball.stays, 120);
  EXPECT_TRUE(At<RigidbodyBase>("Ball").IsSleeping());
}

TEST_P(SimulationTest, ACollisionGoesUnreportedOnlyWhenNeitherSideAsksForIt) {
  BuildFloor();
  Witness& ball = DropBall();
  // Both flags have to be off for silence. The ball must still come to rest on the floor, as the
  // flag governs reports and not the contact itself.
  At<ColliderBase>("Ball").reportsCollisions = At<ColliderBase>("Floor").reportsCollisions = false;
  RunFor(3);
  EXPECT_NEAR(HeightOf("Ball"), 0.5F, 0.02F);
  EXPECT_THAT(ball.Take(), ElementsAre());
  // By now the ball has been lying there for over two seconds. Asking for reports on one side is
  // enough to have the enter delivered late, within the next frames.
  At<ColliderBase>("Floor").reportsCollisions = true;
  RunFrames();
  EXPECT_THAT(ball.Take(), ElementsAre("hit Floor"));
}

TEST_P(SimulationTest, ASleeperNoticesEveryChange) {
  BuildFloor();
  Witness& ball = DropBall();
  // Four seconds are enough for each fall here and for dozing off again, so each change below
  // meets a body that is asleep.
  const auto settlesAt = [&](float height) {
    RunFor(4);
    EXPECT_NEAR(HeightOf("Ball"), height, 0.03F);
    EXPECT_TRUE(At<RigidbodyBase>("Ball").IsSleeping());
  };
  settlesAt(0.5F);
  // The floor's top drops to y = -1, which puts the centre of a ball of radius 0.5 at -0.5.
  At("Floor").Translate({0, -1, 0});
  settlesAt(-0.5F);
  At("Ball").Translate({1, 2, 0});
  settlesAt(-0.5F);
  // Half the scale gives a radius of 0.25, so the centre settles at -1 + 0.25 = -0.75.
  At("Ball").SetLocalScale(Vec3(0.5F));
  settlesAt(-0.75F);

  // The sideways part of 3 has to wake the ball and move it from x = 1 past 1.1 within half a
  // second.
  SetGravity({3, -9, 0});
  RunFor(0.5F);
  EXPECT_GT(At("Ball").Position().x, 1.1F);

  // Discards the hits and partings of the moves above, so that only the loss of the floor is left
  // to check.
  ball.Take();
  At("Floor").DestroyNow();
  RunFor(1);
  EXPECT_THAT(ball.Take(), ElementsAre("part nothing"));
  // One second under a pull of 9 adds a fall of at least 4.5 to a height of about -0.75.
  EXPECT_LT(HeightOf("Ball"), -4);
}

TEST_P(SimulationTest, ASleeperFallsWhenItsSupportIsSwitchedOff) {
  BuildFloor();
  Witness& ball = DropBall();
  RunFor(3);
  // The collider still exists after this, so the parting names the floor, unlike the one after
  // DestroyNow. The ball then falls 4.9 from 0.5, to about -4.4.
  At<ColliderBase>("Floor").SetEnabled(false);
  RunFor(1);
  EXPECT_THAT(ball.Take(), ElementsAre("hit Floor", "part Floor"));
  EXPECT_LT(HeightOf("Ball"), -4);
}

// The scale climbs from 1 to 1 + 30 / 60 = 1.5, a radius of 0.75. A contact that was dropped and
// made anew on a resize would show up as extra "part Floor" and "hit Floor" entries.
TEST_P(SimulationTest, GrowingEveryFrameKeepsTheContact) {
  BuildFloor();
  Witness& ball = DropBall();
  RunFor(2);
  for (int frame = 1; frame <= 30; ++frame) {
    At("Ball").SetLocalScale(Vec3(1 + frame / 60.F));
    RunFrames();
  }
  RunFor(1);
  EXPECT_NEAR(HeightOf("Ball"), 0.75F, 0.03F);
  EXPECT_THAT(ball.Take(), ElementsAre("hit Floor"));
}

TEST_P(SimulationTest, ForcesActOnceAndByMassAndDragSlows) {
  SetGravity(Vec3(0));
  Build(R"([{"name": "Stone", "components": {BODY: {"mass": 2, KINEMATIC}}}])");
  // A push on a kinematic body must be lost, not saved up: if it acted once the body is dynamic,
  // it would dwarf the speeds expected below.
  Push("Stone", {500, 0, 0}, ForceMode::Force);
  RunFrames();
  SetKinematic("Stone", false);
  // 120 / 2 = 60 units of acceleration for a single step of 1/60 s gives a speed of 1. A force
  // that stayed on would go on speeding the stone up.
  Push("Stone", {120, 0, 0}, ForceMode::Force);
  // VelocityChange ignores the mass, so this is 3 units a second and not 1.5.
  Push("Stone", {0, 3, 0}, ForceMode::VelocityChange);
  RunFor(1);
  EXPECT_THAT(At("Stone").Position(), IsNear(Vec3(1, 3, 0), 0.01F));

  At<RigidbodyBase>("Stone").drag = 1;
  RunFor(1);
  // A drag of 1 for one second leaves e^-1, about 0.37, of the speed.
  EXPECT_THAT(VelocityOf("Stone"), IsNear(Vec3(1, 3, 0) * 0.37F, 0.02F));

  const Vec3 frozenAt = At("Stone").Position();
  // Turning kinematic has to wipe the velocity. If it came back with the dynamic state, the stone
  // would drift well beyond the tolerance.
  SetKinematic("Stone", true);
  RunFrames();
  SetKinematic("Stone", false);
  RunFor(1);
  EXPECT_THAT(At("Stone").Position(), IsNear(frozenAt, 1e-4F));
}

// The ball lands at 6.26 and leaves at half of that, 3.13. It peaks 0.32 s later, at about 0.96 s,
// having risen 3.13 * 3.13 / 19.62 = 0.5, so its centre is near 1. The floor's own bounciness is
// left alone, and must not water down the ball's.
TEST_P(SimulationTest, TheBouncierSurfaceDecides) {
  BuildFloor();
  DropBall();
  At<ColliderBase>("Ball").bounciness = 0.5F;
  RunFor(0.95F);
  EXPECT_NEAR(HeightOf("Ball"), 1, 0.15F);
}

TEST_P(SimulationTest, ChildCollidersBelongToTheNearestBodyAbove) {
  BuildFloor();
  Build(R"([{"name": "Cart", "position": [0, 3, 0], "components": {BODY: {}}, "children": [
             {"name": "Wheel", "position": [0, -1, 0], "components": {BOX: {}}}]},
            {"name": "Stilt", "position": [5, 5, 0], "components": {BOX: {}}}])");
  Witness& cart = At("Cart").Add<Witness>();
  Witness& wheel = At("Wheel").Add<Witness>();
  RunFor(2);
  // The wheel's underside is 1 + 0.5 below the cart, which has no collider of its own. The stilt
  // has no body above it and so hangs still at 5.
  EXPECT_NEAR(HeightOf("Cart"), 1.5F, 0.03F);
  EXPECT_NEAR(HeightOf("Stilt"), 5, 1e-6F);
  EXPECT_THAT(wheel.Take(), ElementsAre("hit Floor"));

  // Moving under the cart makes the stilt part of the cart's body. It reaches 2 + 0.5 below the
  // cart, further than the wheel, so now it lands first and holds the cart at 2.5.
  At("Stilt").SetParent(&At("Cart"), Keep::LocalPlacement);
  At("Stilt").SetLocalPosition({0, -2, 0});
  At("Cart").SetPosition({0, 4, 0});
  Witness& stilt = At("Stilt").Add<Witness>();
  RunFor(2);
  EXPECT_NEAR(HeightOf("Cart"), 2.5F, 0.03F);
  EXPECT_THAT(stilt.Take(), ElementsAre("hit Floor"));
  // The body hears the events of its child colliders: the wheel's landing, its parting when the
  // cart is lifted, then the stilt's landing. A child hears only its own.
  EXPECT_THAT(cart.Take(), ElementsAre("hit Floor", "part Floor", "hit Floor"));
}

TEST_P(SimulationTest, TriggersReportWhenEitherSideHasABody) {
  Build(R"([{"name": "Zone", "components": {BALL: {"isTrigger": true}}},
            {"name": "Wall", "components": {BOX: {}}},
            {"name": "Hand", "position": [0.8, 0.8, 0], "components": {BALL: {"isTrigger": true}, BODY: {KINEMATIC}}}])");
  Witness& zone = At("Zone").Add<Witness>();
  Witness& hand = At("Hand").Add<Witness>();
  RunFrames(2);
  // The balls' centres are sqrt(0.8 * 0.8 * 2) = 1.13 apart, more than their radii of 0.5 + 0.5.
  // The hand does reach the wall's corner, 0.42 away, which is why "in Wall" comes first below.
  // Zone and wall overlap too, but neither has a body, so neither reports.
  EXPECT_THAT(zone.Take(), IsEmpty()) << "only their boxes overlap";
  At("Hand").SetPosition({0.5F, 0, 0});
  RunFrames(2);
  // A scale of zero leaves no shape to overlap, and that has to end the overlaps like moving away
  // would.
  At("Hand").SetLocalScale(Vec3(0));
  RunFrames(2);
  EXPECT_THAT(zone.Take(), ElementsAre("in Hand", "out Hand"));
  EXPECT_THAT(hand.Take(), ElementsAre("in Wall", "in Zone", "out Zone", "out Wall"));
}

// The pip is 0.1 across and reaches the net at about 13.3 and the sheet at about 15.3 units a
// second. That is over 0.2 in a step of 1/60 s, so checking only where steps end could skip both,
// as they have no thickness.
TEST_P(SimulationTest, AFastSmallThingMissesNothingThin) {
  Build(
      R"([{"name": "Net", "position": [0, 3, 0], "scale": [9, 0, 9], "components": {BOX: {"isTrigger": true}}},
            {"name": "Sheet", "scale": [9, 0, 9], "components": {BOX: {}}},
            {"name": "Pip", "position": [0, 12, 0], "scale": 0.1, "components": {BALL: {}, BODY: {}}}])");
  Witness& pip = At("Pip").Add<Witness>();
  RunFor(3);
  EXPECT_THAT(pip.Take(), ElementsAre("in Net", "out Net", "hit Sheet"));
  EXPECT_NEAR(HeightOf("Pip"), 0.05F, 0.03F);
}

TEST_P(SimulationTest, AListenerMayUndoWhatIsStillToBeDelivered) {
  Build(R"([{"name": "First", "components": {BALL: {"isTrigger": true}}},
            {"name": "Second", "components": {BALL: {"isTrigger": true}}}])");
  Witness& first = At("First").Add<Witness>();
  Witness& second = At("Second").Add<Witness>();
  // The ball meets both zones in the same step and is destroyed in its first enter. The first zone
  // has heard of it and is owed an exit, now without a name; the second must hear neither enter
  // nor exit.
  DropBall().onEnter = [] { At("Ball").DestroyNow(); };
  At("Ball").SetPosition({0, 2, 0});
  RunFor(1);
  EXPECT_THAT(first.Take(), ElementsAre("in Ball", "out nothing"));
  EXPECT_THAT(second.Take(), IsEmpty());
}

TEST_P(SimulationTest, TheLayerMatrixDecidesWhatTouches) {
  // Lists the layers that syrup may touch, so it passes through coin and through syrup itself.
  // Layers without an entry, such as ui, keep touching the others here.
  resources.Write("Physics.json", R"({"syrup": ["default"]})");
  BuildFloor();
  Build(R"([{"name": "Shelf", "position": [0, 2, 0], "layer": "coin", "components": {BOX: {}}},
            {"name": "Zone", "position": [0, 2, 0], "layer": "coin", "components": {BOX: {"isTrigger": true}}},
            {"name": "Drop", "position": [0, 4, 0], "layer": "syrup", "components": {BALL: {}, BODY: {}}},
            {"name": "Twin", "position": [0, 6, 0], "layer": "syrup", "components": {BALL: {}, BODY: {}}},
            {"name": "Other", "position": [0, 9, 0], "layer": "ui", "components": {BALL: {}, BODY: {}}}])");
  Witness& drop = At("Drop").Add<Witness>();
  RunFor(3);
  EXPECT_THAT(drop.Take(), ElementsAre("hit Floor"));
  // Drop and twin end up in the same place, since both are syrup. The other ball is stopped by the
  // shelf, whose top is at 2.5, and rests at 3.
  EXPECT_NEAR(HeightOf("Twin"), 0.5F, 0.03F);
  EXPECT_NEAR(HeightOf("Other"), 3, 0.03F);
}

TEST_P(SimulationTest, ABodyRidesItsParentAndSurvivesItsScaleOfZero) {
  Build(R"([{"name": "Tray", "position": [0, -0.5, 0], "components": {BOX: {"size": 1}}, "children": [
             {"name": "Coin", "position": [0, 1, 0], "scale": 0.3, "components": {BOX: {}, BODY: {}}}]}])");
  RunFor(2);
  // Thirty moves of 0.1 take the tray to x = 3. The coin has a body yet follows its parent,
  // resting at half its height of 0.3.
  for (int frame = 0; frame < 30; ++frame) {
    At("Tray").Translate({0.1F, 0, 0});
    RunFrames();
  }
  EXPECT_THAT(At("Coin").Position(), IsNear(Vec3(3, 0.15F, 0), 0.03F));

  // A parent scale of zero cannot be divided out to turn a world position into a local one. The
  // check below also catches a position that became NaN, because comparing with NaN is false.
  At("Tray").SetLocalScale(Vec3(0));
  RunFrames(5);
  At("Tray").SetLocalScale(Vec3(1));
  RunFrames(5);
  EXPECT_LT(glm::distance(At("Coin").Position(), At("Tray").Position()), 2);
}

using Physics3DTest = EngineTest;

TEST_F(Physics3DTest, FrozenAxesHoldAgainstForceAndTorque) {
  Place(R"([{"name": "Top", "components": {"BoxCollider": {}, "Rigidbody":
             {"freezePosition": "yz", "freezeRotation": "xy", "angularDrag": 0, "velocity": [1, 1, 1]}}}])");
  // Only z may turn. A unit cube of mass 1 has an inertia of 1/6, so a torque of 10 for one step
  // of 1/60 s gives 1 radian a second, and one radian after the run.
  At<Rigidbody>("Top").AddTorque(Vec3(10));
  RunFor(1);
  EXPECT_THAT(At("Top").Position(), IsNear(Vec3(1, 0, 0), 0.01F));
  EXPECT_THAT(At("Top").Right(), IsNear(Vec3(std::cos(1), std::sin(1), 0), 0.02F));
}

TEST_F(Physics3DTest, FlatBoxesAndHullsLandOnMeshes) {
  Place(
      R"([{"name": "Ground", "position": [0, -5, 0], "scale": 10, "components": {"MeshCollider": {"mesh": "cube"}}},
            {"name": "Flake", "position": [2, 2, 1], "components":
              {"BoxCollider": {"size": [0.1, 0.1, 0]}, "Rigidbody": {"freezeRotation": "xyz"}}},
            {"name": "Block", "position": [-2, 2, 1], "components": {"MeshCollider": {"mesh": "cube"}, "Rigidbody": {}}}])");
  RunFor(3);
  EXPECT_NEAR(At("Flake").Position().y, 0.05F, 0.03F);
  EXPECT_NEAR(At("Block").Position().y, 0.5F, 0.03F);
}

TEST_F(Physics3DTest, CoinsMadeInsideEachOtherSettleIntoAHeap) {
  Place(R"([{"position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [9, 1, 9]}}}])");
  for (int i = 0; i < 8; ++i) {
    SceneObject& coin = Scene::Create("Coin");
    // Sine and cosine scatter the coins the same way in each run, within 0.3 sideways and at one
    // height, so coins 0.4 wide overlap heavily from the start.
    coin.SetPosition(0.3F * Vec3(std::sin(i * 2.1), 1, std::cos(i * 5.3)));
    coin.Add<BoxCollider>().size = {0.4F, 0.07F, 0.4F};
    coin.Add<Rigidbody>();
  }
  RunFor(3);
  for (const Rigidbody* coin : Scene::FindAll<Rigidbody>()) {
    EXPECT_TRUE(coin->IsSleeping());
    // A coin lying flat has its centre at 0.035, so a lower one was pressed into the floor. The
    // distance limit below catches coins flung away while the overlaps are resolved.
    EXPECT_GT(coin->Object().Position().y, 0.02F);
    EXPECT_LT(glm::length(coin->Object().Position()), 1);
  }
}

}  // namespace
