/*
 * Drives the toppings from nozzle to scoop: syrup drops, pooled sprinkles and decorations. An
 * emitter needs StartEmit and then the right movement, still for syrup and shaken for sprinkles,
 * before anything falls. Sprinkles come from a shared pool that takes stuck ones back when it runs
 * out, while decorations are kept in a static queue that loosens the oldest. The tests also follow
 * the notes that play when toppings land, and check that silencing them ends with the object that
 * caused it.
 */
#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "game/game_types.h"
#include "game/gameplay/toppings/icecream_decoration.h"
#include "game/gameplay/toppings/icecream_emitter.h"
#include "game/gameplay/toppings/objects_pooler_script.h"
#include "game/gameplay/toppings/sprinkle.h"
#include "game/gameplay/toppings/syrup_meta_ball.h"
#include "support/engine_test.h"
#include "toolkit/interaction/interaction_types.h"
#include "toolkit/interaction/touch/drag.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

/// The two worlds, 100 apart, with nothing in them to land on.
class ToppingsTest : public EngineTest {
 protected:
  ToppingsTest() {
    RegisterInteractionTypes();
    RegisterGameTypes();
    Place(R"([
      {"tag": "MainCamera", "components": {"Camera": {}}},
      {"position": [0, 0, 10], "components": {"BoxCollider": {"size": [9, 9, 0]}, "IcecreamReleasePanel": {}}},
      {"position": [100, 0, 0], "components": {"Camera": {}, "IcecreamHelper": {"icecreamCamera": "."},
                                               "Icecream": {"syrupParent": "."}}},
      {"template": "prefab/sounds/shop"}, {"template": "prefab/sounds/syrupeffect"},
      {"template": "prefab/sounds/sprinkleeffect"}])");
  }

  IcecreamEmitter& AddSyrupNozzle() {
    Place(
        R"([{"name": "Nozzle", "position": [0, 0, 5], "components": {"SyrupEmitter": {"soundEffectName": "syrup",
      "colors": ["#ff0000", "#00ff00", "#0000ff"], "syrupTemplate": "prefab/shop/toppings/syrup_drop"}}}])");
    return At<IcecreamEmitter>("Nozzle");
  }

  // Adds a pool that becomes the shared current one. The doubled braces are format escapes, and
  // the bool prints as true or false, which is valid JSON.
  ObjectsPoolerScript& AddPool(int size, bool willGrow = false) {
    Place(fmt::format(R"([{{"name": "Pool", "components": {{"ObjectsPoolerScript": {{"pooledAmout": {},
      "willGrow": {}, "pooledObject": "prefab/shop/toppings/sprinkle"}}}}}}])",
                      size, willGrow));
    // The pool is used after its first frame, when it has had the chance to start.
    RunFrames();
    return *ObjectsPoolerScript::current;
  }

  // Moves the object a hundredth of a unit each frame and leaves it where it ends, so an emitter
  // sees movement in every frame.
  void Shake(SceneObject& object, float seconds) {
    for (int frame = 0; frame < seconds / kFrame; ++frame) {
      object.Translate(kRight * 0.01F);
      RunFrames();
    }
  }

  // The list runs from the oldest drop to the newest, which lets the tests check the order of
  // colours.
  static std::vector<Color> DropColors() {
    std::vector<Color> colors;
    for (const auto* drop : SyrupMetaBall::All())
      colors.push_back(drop->GetInChildren<SpriteRenderer>()->color);
    return colors;
  }

  // Notes are told from other sounds by their path. Reading the started clips also empties the
  // list, so each call counts from the one before.
  static auto NotesPlayed() {
    return std::ranges::count_if(Audio::TakeStartedClips(), [](const std::string& clip) {
      return clip.find("effect/") != std::string::npos;
    });
  }

  static SceneObject& Make(const std::string& name, Vec3 position = {}) {
    return Resources::Require<Template>("prefab/shop/toppings/" + name)->Instantiate({.position = position});
  }
};

TEST_F(ToppingsTest, SyrupFlowsOnlyWhileHeldStillAndEachPourStartsItsColoursAfresh) {
  IcecreamEmitter& nozzle = AddSyrupNozzle();
  nozzle.StartEmit();
  RunFor(0.45F);
  EXPECT_THAT(DropColors(), IsEmpty());
  RunFor(1.1F);
  EXPECT_THAT(DropColors(), ElementsAre(kRed, kGreen, kBlue, kRed));
  // The nozzle stands at x 0, but its drops appear in the other world at 100.
  EXPECT_NEAR(SyrupMetaBall::All()[0]->Object().Position().x, 100, 0.1F);

  Shake(nozzle.Object(), 1);
  nozzle.StopEmit();
  RunFor(1);
  // Neither the second of shaking nor the second after stopping has added a drop to the four.
  EXPECT_THAT(DropColors(), SizeIs(4));

  nozzle.StartEmit();
  RunFor(0.6F);
  // The fifth drop is red. Had the cycle gone on from the earlier pour, it would be green.
  EXPECT_THAT(DropColors(), ElementsAre(kRed, kGreen, kBlue, kRed, kRed));
}

TEST_F(ToppingsTest, SprinklesComeOnlyWhileShakenAndUntilAllAreInTheAir) {
  AddPool(3);
  Place(
      R"([{"name": "Nozzle", "position": [0, 0, 5], "components": {"SprinkleEmitter": {"type": "Walnuts"}}}])");
  At<IcecreamEmitter>("Nozzle").StartEmit();
  // Two seconds of holding still must give nothing, although emitting has started.
  RunFor(2);
  EXPECT_THAT(Scene::FindAll<Sprinkle>(), IsEmpty());
  Shake(At("Nozzle"), 2);
  // Two seconds of shaking could ask for more, but the pool holds three and may not grow.
  ASSERT_THAT(Scene::FindAll<Sprinkle>(), SizeIs(3));
  EXPECT_THAT(Scene::Find<Sprinkle>()->GetInChildren<SpriteRenderer>()->sprite->Name(),
              testing::StartsWith("sprinklewalnuts"));
}

TEST_F(ToppingsTest, ThePoolGivesFreeSprinklesThenTheLongestStuckAndPassesOverTheDestroyed) {
  ObjectsPoolerScript& pool = AddPool(4);
  std::vector<SceneObject*> taken;
  for (int i = 0; i < 4; ++i) taken.push_back(pool.GetPooledObject());
  // All four are out and none is stuck yet, so there is nothing to hand over and the caller gets
  // null.
  EXPECT_EQ(pool.GetPooledObject(), nullptr);

  const Vec3 scale = taken[0]->LocalScale();
  SceneObject& ball = Scene::Create("Ball");
  // The ball's scale of 2 would change the size of whatever hangs on it, which the pool has to
  // undo when it takes a sprinkle back.
  ball.SetLocalScale(Vec3(2));
  // Queues 2 first, so it has been stuck longest, then 1 and 0.
  for (const int stuck : {2, 1, 0}) {
    taken[stuck]->SetParent(&ball);
    pool.AddToQueue(*taken[stuck]);
  }
  taken[2]->DestroyNow();
  // Switching an object off is what makes it free for the pool.
  taken[3]->SetActive(false);

  // Sprinkle 3 is free and goes first. The queue then offers 2, which is destroyed and skipped,
  // then 1 and 0.
  for (const int expected : {3, 1, 0}) EXPECT_EQ(pool.GetPooledObject(), taken[expected]);
  EXPECT_EQ(pool.GetPooledObject(), nullptr);
  EXPECT_EQ(taken[0]->Parent(), &pool.Object());
  // A reused sprinkle is back under the pool at its first size, with no trace of the ball.
  EXPECT_EQ(taken[0]->LocalScale(), scale);
}

TEST_F(ToppingsTest, APoolThatMayGrowLeavesStuckSprinklesAlone) {
  ObjectsPoolerScript& pool = AddPool(1, true);
  // The one sprinkle is out and queued as stuck. A pool that may not grow would hand it back; this
  // one makes a second.
  pool.AddToQueue(*pool.GetPooledObject());
  pool.GetPooledObject();
  EXPECT_THAT(Scene::FindAll<Sprinkle>(), SizeIs(2));
}

TEST_F(ToppingsTest, SyrupNotesComeBackWhenTheNozzleThatSilencedThemGoes) {
  for (int visit = 0; visit < 2; ++visit) {
    AddSyrupNozzle().StartEmit();
    RunFor(0.6F);
    EXPECT_EQ(NotesPlayed(), 2) << "one for picking it up and one for the first drop";
    // Destroying the nozzle has to lift the silence, or the second visit would count fewer notes
    // than the first.
    At("Nozzle").DestroyNow();
  }
}

TEST_F(ToppingsTest, SprinklesStickingTogetherPlayOneNoteAndTheNotesComeBackWhenTheyGo) {
  // Two visits take 40 each, so 80 are enough even if none of the first lot can be used again.
  ObjectsPoolerScript& pool = AddPool(80);
  for (int visit = 0; visit < 2; ++visit) {
    Place(R"([{"name": "Ball", "layer": "touchpanel", "components": {
      "SphereCollider": {"radius": 3}, "InputDetector": {}, "IcecreamBallTouchReceiver": {}}}])");
    for (int i = 0; i < 40; ++i)
      pool.GetPooledObject()->Get<Sprinkle>()->Initialize(SprinkleType::MM, "sprinkle");
    RunFor(0.4F);
    // How many of the 40 stick depends on the physics, so anything from 8 to 32 will do.
    EXPECT_NEAR(At("Ball").Children().size(), 20, 12);
    EXPECT_EQ(NotesPlayed(), 1);
    At("Ball").DestroyNow();
    // Gives the sprinkles that missed the ball back to the pool, so they cannot touch the next
    // one.
    for (const auto* loose : Scene::FindAll<Sprinkle>()) loose->Object().SetActive(false);
  }
}

TEST_F(ToppingsTest, ADropClingsUntilItHasLeftEveryBallAndOnlyAClingingOneOutlastsThePhysics) {
  Place(
      R"([{"name": "Upper", "layer": "syrup", "components": {"CircleCollider2D": {"radius": 1, "isTrigger": true}}},
            {"name": "Lower", "layer": "syrup", "position": [0, -1.5, 0],
             "components": {"CircleCollider2D": {"radius": 1, "isTrigger": true}}}])");
  // A Ref turns false once its object is destroyed, which a plain pointer would not show. The
  // stray starts at x 5, beyond both balls.
  const Ref<SceneObject> clinging = &Make("syrup_drop"), stray = &Make("syrup_drop", {5, 0, 0});
  RunFor(2);
  EXPECT_THAT(clinging->Position(), IsNear(Vec3(0), 0.5F));
  // The balls overlap between y -1 and -0.5. At -0.75 the drop touches both, and at -1.5 it has
  // left the upper one but is held by the lower, so it must not fall at either.
  for (const float y : {-0.75F, -1.5F}) {
    clinging->SetPosition({0, y, 0});
    RunFor(0.5F);
    EXPECT_NEAR(clinging->Position().y, y, 0.01F);
  }

  for (SceneObject* drop : {clinging, stray}) drop->Get<SyrupMetaBall>()->DisablePhysics();
  RunFor(1);
  EXPECT_FALSE(stray);
  EXPECT_EQ(clinging->Parent(), &At("Lower"));
  // The drop was left at y -1.5, the centre of the lower ball, so its place relative to that ball
  // is zero.
  EXPECT_THAT(clinging->LocalPosition(), IsNear(Vec3(0), 0.01F));
}

TEST_F(ToppingsTest, ANewDecorationLoosensTheOldestOfMoreThanThirtyWhichNeverSticksAgain) {
  Place(R"([{"name": "Ball", "children": [{"name": "Touch", "layer": "touchpanel", "components": {
    "SphereCollider": {"isTrigger": true}, "InputDetector": {}, "IcecreamBallTouchReceiver": {}}}]}])");
  std::vector<Rigidbody*> stuck;
  // Makes a piece inside the touch sphere and lets it settle. It must hang on the ball itself, not
  // on the child that feels the touch.
  const auto stickOne = [&] {
    SceneObject& piece = Make("decoration");
    piece.Get<IcecreamDecoration>()->Initialize(nullptr, "fruit2", "decoration");
    RunFor(0.3F);
    EXPECT_EQ(piece.Parent(), &At("Ball"));
    stuck.push_back(piece.Get<Rigidbody>());
  };
  // A stuck piece is kinematic, so those that physics moves again are the loose ones.
  const auto loose = [&] { return std::ranges::count(stuck, false, &Rigidbody::isKinematic); };

  // When the 31st arrives thirty are queued, which is not yet more than thirty. The 32nd finds 31
  // and loosens the front one.
  for (int i = 0; i < 31; ++i) stickOne();
  EXPECT_EQ(loose(), 0);
  stickOne();
  EXPECT_EQ(loose(), 1);
  EXPECT_FALSE(stuck.front()->isKinematic);

  // Empties the queue, so the next piece has nothing to loosen. Without this the second oldest
  // would come off and the count would be 2.
  IcecreamDecoration::ResetDecorationQueue();
  stickOne();
  EXPECT_EQ(loose(), 1);
}

TEST_F(ToppingsTest, ABoxThatCountsNoPicturesOffersTheFirstOneEachTime) {
  Place(R"([{"name": "Rig", "components": {"CameraDragChecker": {}, "MakeIcecreamSight": {}, "CameraDrag": {
              "dragPlane": ".", "liftLimit": ".", "rightLimit": ".", "cameraMoveDetector": ".",
              "pageHelperChecker": ".", "sights": ["."]}}},
            {"name": "Box", "components": {"DecorationBox": {"decorationAmount": 0, "decorationTran": ".",
              "decorationParent": ".", "decorationTemplate": "prefab/shop/toppings/decoration"}}}])");
  RunFrames();
  for (int made = 1; made <= 2; ++made) {
    Drag& waiting = *At("Box").GetInChildren<Drag>();
    EXPECT_THAT(waiting.GetInChildren<SpriteRenderer>()->sprite->Name(), testing::EndsWith("candy1"));
    // Raises the event that a finger would cause, which makes the box put out its next piece.
    waiting.OnDragStart.Raise(waiting);
    RunFrames();
  }
  // One piece is there from the start and each of the two drags adds another.
  EXPECT_THAT(Scene::FindAll<IcecreamDecoration>(), SizeIs(3));
}

}  // namespace
