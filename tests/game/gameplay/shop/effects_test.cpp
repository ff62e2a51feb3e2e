/*
 * Checks the shop's small visual effects by running frames and reading what the components left in
 * the scene. Confetti is made from a template under its own object, a burp splash is switched on
 * and faded, and a shadow corrects its scale and rotation for the screen and its parent.
 */
#include "engine/core/screen.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/game_types.h"
#include "game/gameplay/icecream/icecream.h"
#include "game/gameplay/shop/burp_helper.h"
#include "game/gameplay/shop/confetti.h"
#include "support/engine_test.h"

namespace {

class ShopEffectsTest : public EngineTest {
 protected:
  ShopEffectsTest() { RegisterGameTypes(); }
};

TEST_F(ShopEffectsTest, ConfettiKeepsItsOwnColoursAndASecondBurstReplacesTheFirst) {
  Place(R"([{"components": {"Icecream": {}}}, {"name": "Confetti", "components": {
    "Confetti": {"confettiPosition": ".", "confettiTemplate": "prefab/shop/confetti"}}}])");
  for (int burst = 0; burst < 2; ++burst) {
    // Gives the ice cream a colour that the confetti could pick up, so white particles below show
    // that it was not used.
    Icecream::Instance()->RecordColorByType({TasteType::Strawberry});
    At<Confetti>("Confetti").ShowConfetti();
    RunFor(0.1F);
    // The count stays at one after the second pass, so the earlier burst is removed.
    EXPECT_EQ(At("Confetti").Children().size(), 1);
    EXPECT_GT(Scene::Find<ParticleSystem>()->ParticleCount(), 0);
    EXPECT_EQ(Scene::Find<ParticleSystem>()->startColor, kWhite);
  }
}

TEST_F(ShopEffectsTest, ConfettiWithoutParticlesIsAContentErrorThatTheShopGoesOnPast) {
  resources.Write("bare.template.json", R"({"name": "Bare"})");
  Place(R"([{"components": {"Icecream": {}}}, {"name": "Confetti", "components": {
    "Confetti": {"confettiPosition": ".", "confettiTemplate": "bare"}}}])");
  At<Confetti>("Confetti").ShowConfetti();
  RunFor(0.1F);
  EXPECT_THAT(log,
              testing::Contains(R"(Confetti: Confetti: "confettiTemplate": bare holds no particle system)"));
  // The instance is made before its particles are looked for, so it stays in the scene after the
  // error.
  EXPECT_EQ(At("Confetti").Children().size(), 1);
}

TEST_F(ShopEffectsTest, ABurpPopsUpStaysForASecondAndFadesInTwo) {
  Place(R"([{"components": {"BurpHelper": {}}, "children": [
    {"name": "Splash", "scale": 2, "components": {"SpriteRenderer": {}, "BurpSplash": {}}}]}])");
  RunFrames();
  const SpriteRenderer& splash = At<SpriteRenderer>("Splash");
  EXPECT_FALSE(splash.IsEnabled());

  BurpHelper::Instance()->ShowBurpSplash({1, 0, 0, 1});
  RunFor(2);
  EXPECT_TRUE(splash.IsEnabled());
  EXPECT_EQ(At("Splash").LocalScale(), Vec3(2));
  EXPECT_EQ(splash.color.g, 0);
  // After 2 seconds, one went on staying and one on a fade of two, which leaves half the alpha. By
  // 3.1 seconds the fade is over and the renderer is off.
  EXPECT_NEAR(splash.color.a, 0.5F, 0.02F);
  RunFor(1.1F);
  EXPECT_FALSE(splash.IsEnabled());
}

TEST_F(ShopEffectsTest, AShadowStaysUprightAndWidensWithTheScreen) {
  Screen::Resize(1920, 1080);
  Place(R"([{"rotation": [0, 0, 30], "children": [
    {"name": "Shadow", "scale": [1, 0.5, 1], "components": {"ShadowScaleHelper": {}, "ShadowRotationHelper": {}}}]}])");
  RunFrames(2);
  // Only the width is corrected; height and depth keep their placed 0.5 and 1.
  EXPECT_THAT(At("Shadow").LocalScale(), IsNear(Vec3(1.5802469F, 0.5F, 1), 1e-5F));
  // The parent leans by 30 degrees, which the shadow has to cancel.
  EXPECT_THAT(At("Shadow").Up(), IsNear(kUp, 1e-5F));
}

}  // namespace
