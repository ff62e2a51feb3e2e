/*
 * Checks the figures that cross the background: when they appear, how fast and which way they go,
 * and which animal is reported as walking. PlaceLine sets up one generator with a start and an
 * end, and AwaitWalkers runs frames until the wanted number of walkers is in the scene, so the
 * tests measure random waits instead of assuming them.
 */
#include <set>

#include "engine/audio/audio_source.h"
#include "engine/core/missing.h"
#include "game/shell/scenery/back_ground_object.h"
#include "game/shell/scenery/back_ground_object_generator.h"
#include "game/shell/scenery/scenery_types.h"
#include "support/engine_test.h"

namespace {

class WalkerTest : public EngineTest {
 protected:
  WalkerTest() { RegisterSceneryTypes(); }

  // The line runs from x = -1 to x = 2, so a crossing is 3 units long. Braces are doubled because
  // the text goes through fmt::format.
  void PlaceLine(std::string_view settings) {
    Place(fmt::format(R"([{{"name": "End", "position": [2, 1, 5]}}, {{"name": "Line", "position": [-1, 1, 5],
                          "components": {{"BackGroundObjectGenerator": {{"destination": "End", {}}}}}}}])",
                      settings));
  }

  static std::vector<BackGroundObject*> Walkers() { return Scene::FindAll<BackGroundObject>(); }
  static AnimalType Walking() { return BackGroundObjectGenerator::BackGroundAnimalType(); }

  /// The seconds until there are so many walkers; it gives up after twenty.
  float AwaitWalkers(size_t count) {
    int frames = 0;
    for (; Walkers().size() != count && frames < 1200; ++frames) RunFrames();
    return frames * kFrame;
  }
};

TEST_F(WalkerTest, WalkersCrossOneAtATimeAtTheirOwnSpeedFacingTheWayTheyGo) {
  PlaceLine(R"("templateNames": ["Sailboat", "Balloon"])");
  // The first walker has to come after about 5 to 14 seconds, later ones after about 1 to 3.
  EXPECT_NEAR(AwaitWalkers(1), 9.5F, 4.6F);

  std::set<std::pair<std::string, float>> walks;
  for (int i = 0; i < 40; ++i) {
    ASSERT_EQ(Walkers().size(), 1U);
    const SceneObject& walker = Walkers()[0]->Object();
    const float speed = Walkers()[0]->Speed();
    const Vec3 start = walker.Position();
    walks.emplace(walker.name, std::round(start.x));
    RunFor(1);
    // The walker reference is good only until the crossing ends, so this has to come before the
    // wait for zero walkers.
    EXPECT_THAT(walker.Position(), IsNear(start + walker.Forward() * speed, 0.03F));
    // The leading 1 is the second already run; at speed 1, for example, 3 / speed asks for 2 more.
    EXPECT_NEAR(1 + AwaitWalkers(0), 3 / speed, 0.05F);
    EXPECT_NEAR(AwaitWalkers(1), 2, 1.05F);
  }
  // Both templates have to turn up from both ends, which forty random walks make all but certain.
  EXPECT_EQ(walks, decltype(walks)({{"Balloon", -1}, {"Balloon", 2}, {"Sailboat", -1}, {"Sailboat", 2}}));
}

TEST_F(WalkerTest, EveryAnimalTakesAWalkButNeverTwiceRunning) {
  PlaceLine(R"("isAnimal": true)");
  std::vector<AnimalType> kinds;
  for (int i = 0; i < 25; ++i) {
    EXPECT_EQ(Walking(), AnimalType::None);
    AwaitWalkers(1);
    kinds.push_back(Walking());
    EXPECT_EQ(Walkers().at(0)->Object().name, fmt::format("BackGround{}", EnumName(Walking())));
    AwaitWalkers(0);
  }
  // No equal neighbours in the list means that no animal walked twice in a row.
  EXPECT_EQ(std::ranges::adjacent_find(kinds), kinds.end());
  EXPECT_EQ(std::set(kinds.begin(), kinds.end()).size(), 4U);
  EXPECT_THAT(Missing::Names(), testing::IsEmpty());
}

TEST_F(WalkerTest, AWalkCutShortFreesItsKind) {
  PlaceLine(R"("isAnimal": true)");
  AwaitWalkers(1);
  ASSERT_NE(Walking(), AnimalType::None);
  // The kind is kept in static state, so it must be reset even when the walk never reaches its
  // end.
  At("Line").DestroyNow();
  EXPECT_EQ(Walking(), AnimalType::None);
}

TEST_F(WalkerTest, AMissingTemplateIsNotedAndOnlyLosesItsTurn) {
  PlaceLine(R"("templateNames": ["Zeppelin", "Sailboat"])");
  RunFor(90);
  // Ninety seconds give the missing template many turns, yet its name is listed once.
  EXPECT_THAT(Missing::Names(), testing::ElementsAre(testing::HasSubstr("Zeppelin")));
  EXPECT_LT(AwaitWalkers(1), 20);
}

TEST_F(WalkerTest, AnAnimalStepsAndHumsButTakesOnlyFootEventsByName) {
  Place(R"([{"name": "Pig", "template": "prefab/backgroundobject/BackGroundPig"}])");
  const auto& foot = At<AudioSource>("Pig/RightStep");
  const auto& humming = At<AudioSource>("Pig/Humming");
  At("Pig").Send("OnAnimationEvent", "PlayHummingSound");
  At("Pig").Send("OnAnimationEvent", "OnRightFootGrounded");
  EXPECT_TRUE(foot.IsPlaying());
  EXPECT_FALSE(humming.IsPlaying() || At<AudioSource>("Pig/LeftStep").IsPlaying());

  std::set<float> pitches;
  int hums = 0;
  for (int frame = 0; frame < 19 * 60; ++frame) {
    const bool wasHumming = humming.IsPlaying();
    RunFrames();
    // Counts the frames in which humming begins, not those in which it goes on.
    hums += humming.IsPlaying() && !wasHumming;
    pitches.insert(foot.Pitch());
  }
  EXPECT_THAT(hums, testing::AnyOf(2, 3));
  EXPECT_GT(pitches.size(), 10U);
  EXPECT_THAT(pitches, testing::Each(testing::FloatNear(1, 0.2F)));
}

}  // namespace
