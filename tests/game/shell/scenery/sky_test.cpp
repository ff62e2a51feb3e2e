/*
 * Checks the sky's colour fades and the sprinkle showers, which are both requested through the one
 * IcecreamSkyController instance. The fixture places a blue sky with a return time of 3 seconds
 * and two emitters below the controller. Tests then send requests and look at vertex colours or
 * particle systems at chosen moments, often just before and just after a change is due.
 */
#include "engine/io/resources.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "game/shell/scenery/icecream_sky_controller.h"
#include "game/shell/scenery/scenery_types.h"
#include "support/engine_test.h"

namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0};

class SkyTest : public EngineTest {
 protected:
  SkyTest() {
    RegisterSceneryTypes();
    Place(R"([{"name": "Background", "components": {"IcecreamSkyController": {}}, "children": [
      {"name": "Sky", "components": {"MeshRenderer": {"mesh": "quad"}, "SkyQuad": {"currentColor": "#0000ff"},
                                     "BackGroundSky": {"backToNornalTime": 3}}},
      {"name": "Candy", "components": {"ParticleSystem": {"loop": true}, "BackGroundSprinkleEmitter": {"type": "Candy"}}},
      {"name": "Nuts", "components": {"ParticleSystem": {"loop": true}, "BackGroundSprinkleEmitter": {"type": "Walnuts"}}}
    ]}])");
    RunFrames();
  }

  static IcecreamSkyController& Sky() { return *IcecreamSkyController::Instance(); }
  static bool IsShowering(std::string_view name) { return At<ParticleSystem>(name).IsPlaying(); }

  /// The colour drawn at the top of the sky.
  static Vec3 Zenith() {
    const Color color = At<MeshRenderer>("Sky").mesh->Vertices()[1].color;
    return {color.r, color.g, color.b};
  }
};

TEST_F(SkyTest, ShadesFromWhiteUpToItsColourWithoutPaintingOtherQuads) {
  const Color blue{0, 0, 1};
  for (const Vertex& vertex : At<MeshRenderer>("Sky").mesh->Vertices()) {
    EXPECT_EQ(vertex.color, vertex.position.y > 0 ? blue : kWhite);
  }
  // The sky has to colour a mesh of its own; the shared quad would carry the blue to its other
  // users.
  EXPECT_EQ(Resources::Load<Mesh>("quad")->Vertices()[1].color, kWhite);
}

TEST_F(SkyTest, ANewColourFadesInFromWhatIsShownAndLaterFadesOut) {
  Sky().SetSkyColor(kRed);
  RunFor(0.5F);
  // A fade takes one second, so halfway from blue to red gives half of each. The green fade then
  // starts from that mixture, and its own halfway point is (0.25, 0.5, 0.25).
  EXPECT_THAT(Zenith(), IsNear(Vec3(0.5, 0, 0.5), 0.03F));

  Sky().SetSkyColor(kGreen);
  RunFor(0.5F);
  EXPECT_THAT(Zenith(), IsNear(Vec3(0.25, 0.5, 0.25), 0.03F));
  // This is 2.9 s after the green request, just before the return at 3 s; 1.2 s later the fade
  // back to blue is over as well.
  RunFor(2.4F);
  EXPECT_THAT(Zenith(), IsNear(Vec3(0, 1, 0), 0.001F));
  RunFor(1.2F);
  EXPECT_THAT(Zenith(), IsNear(Vec3(0, 0, 1), 0.001F));
}

TEST_F(SkyTest, AskingAgainPutsOffTheReturnButNotTheFade) {
  Sky().SetSkyColor(kRed);
  RunFor(0.8F);
  Sky().SetSkyColor(kRed);
  RunFor(0.25F);
  // At 1.05 s the first fade is complete; one begun again at 0.8 s would still be on its way.
  EXPECT_THAT(Zenith(), IsNear(Vec3(1, 0, 0), 0.001F));
  RunFor(2.65F);
  // Now 3.7 s have passed since the first request but 2.9 s since the second, which is the one
  // that counts.
  EXPECT_THAT(Zenith(), IsNear(Vec3(1, 0, 0), 0.001F));
}

TEST_F(SkyTest, AShowerLastsTenSecondsFromTheLastRequest) {
  Sky().StartEmitSprinlkes(SprinkleType::Walnuts);
  RunFor(2);
  Sky().StartEmitSprinlkes(SprinkleType::Walnuts);
  // That makes 11.9 s in all: a shower timed from the first request would have ended at 10 s, and
  // this one ends at 12 s.
  RunFor(9.9F);
  EXPECT_TRUE(IsShowering("Nuts"));
  EXPECT_FALSE(IsShowering("Candy"));
  RunFor(0.2F);
  EXPECT_FALSE(IsShowering("Nuts"));
}

TEST_F(SkyTest, AShowerCanBeStoppedAndOneTheLevelLacksIsIgnored) {
  Sky().StartEmitSprinlkes(SprinkleType::Candy);
  Sky().StopEmitSprinlkes(SprinkleType::GreenTea);
  EXPECT_TRUE(IsShowering("Candy"));
  Sky().StopEmitSprinlkes(SprinkleType::Candy);
  Sky().StartEmitSprinlkes(SprinkleType::GreenTea);
  EXPECT_FALSE(IsShowering("Candy"));
}

TEST_F(SkyTest, TheFirstControllerIsTheInstanceWhileItLives) {
  Place(R"([{"name": "Second", "components": {"IcecreamSkyController": {}}}])");
  EXPECT_EQ(Sky().Object().name, "Background");
  At("Background").DestroyNow();
  // The second controller is still there but does not take over the role.
  EXPECT_EQ(IcecreamSkyController::Instance(), nullptr);
}

}  // namespace
