/*
 * Runs particle systems placed from JSON for set spans of time and checks how many particles they
 * hold, whether they play and, through drawn pixels, where a particle is and how far it has faded.
 */
#include "engine/render/particle_system.h"

#include "render_test.h"

class ParticleSystemTest : public RenderTest {
 protected:
  ParticleSystem& PlaceSystem(std::string_view fields) {
    Place(fmt::format(R"([{{"name": "Puff", "components": {{"ParticleSystem": {}}}}}])", fields));
    return At<ParticleSystem>("Puff");
  }
};

TEST_F(ParticleSystemTest, PlaysUntilItsLastParticleIsGone) {
  ParticleSystem& system = PlaceSystem(
      R"({"duration": 1, "lifetime": 2, "emissionRate": 10.5, "bursts": [{"count": 5}, {"time": 0.5, "count": 7}]})");
  RunFor(1);
  EXPECT_FALSE(system.IsPlaying());
  system.Play();
  RunFor(1.5F);
  // 10.5 a second for 1 second gives 10 whole particles, and the bursts add 5 and 7. None has
  // reached its 2 seconds yet.
  EXPECT_EQ(system.ParticleCount(), 22);
  EXPECT_TRUE(system.IsPlaying());
  RunFor(1.6F);
  EXPECT_FALSE(system.IsPlaying());
}

TEST_F(ParticleSystemTest, StoppingReachesChildrenAndLetsParticlesFinish) {
  Place(
      R"([{"name": "Shower", "components": {"ParticleSystem": {}}, "children": [{"name": "Drops", "components":
      {"ParticleSystem": {"loop": true, "lifetime": 9, "bursts": [{"count": 2}], "maxParticles": 5}}}]}])");
  ParticleSystem& shower = At<ParticleSystem>("Shower");
  ParticleSystem& drops = At<ParticleSystem>("Drops");
  shower.Play();
  RunFor(1.5F);
  EXPECT_TRUE(shower.IsPlaying());
  shower.Stop();
  EXPECT_FALSE(shower.IsPlaying());
  RunFor(2);
  // Two bursts of 2 came before the stop at 1.5 seconds, and a lifetime of 9 keeps them through
  // the wait.
  EXPECT_EQ(drops.ParticleCount(), 4);
  drops.Emit(10);
  EXPECT_EQ(drops.ParticleCount(), 5);
}

TEST_F(ParticleSystemTest, ParticlesFlyAlongZAndFallAndFade) {
  ParticleSystem& system = PlaceSystem(
      R"({"angle": 0, "startSpeed": 0.5, "gravity": 1, "lifetime": 2, "startColor": "#ff0000", "alphaOverLife": [1, 0]})");
  At("Puff").SetLocalEulerAngles({0, 90, 0});
  for (const bool worldSpace : {true, false}) {
    system.Clear();
    system.worldSpace = worldSpace;
    At("Puff").SetPosition({0, 0, 0});
    system.Emit(1);
    RunFor(1);
    // Turned by 90 degrees, z points along x, so a second of flight gives 0.5 across and 0.5 * 1 *
    // 1 down. Moving the object by -1 shifts only the local particle, to -0.5.
    At("Puff").SetPosition({-1, 0, 0});
    EXPECT_THAT(Seen(worldSpace ? 0.5F : -0.5F, -0.5F), IsAbout(128, 0, 0));
  }
}
