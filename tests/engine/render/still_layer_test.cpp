/*
 * Checks, without drawing anything, how a layer decides from frame to frame which things go into a
 * picture that later frames can reuse. Each call to Plan takes the frame's things in drawing
 * order, answers whether there is no picture, a new one or the old one, and marks the things that
 * belong to it. The layer remembers looks between calls, so the tests call it repeatedly to let
 * things settle. Layers also share one turn at having a picture, which makes it matter when a
 * layer is destroyed.
 */
#include "engine/render/still_layer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

using testing::ElementsAre;
using Use = StillLayer::Use;

namespace {

/// An opaque thing with enough triangles to be worth a picture.
StillLayer::Item Solid(uint64_t renderer) {
  return {.look = {.renderer = renderer, .meshRevision = 1, .materialRevision = 1},
          .interchangeable = true,
          .triangles = 2000};
}

StillLayer::Item Blended(uint64_t renderer) {
  StillLayer::Item item = Solid(renderer);
  // Such a thing has to keep its place in the drawing order, since its colour mixes with what is
  // already there.
  item.interchangeable = false;
  return item;
}

class StillLayerTest : public testing::Test {
 protected:
  /// Plans `frames` frames of the same things and returns the uses, in order.
  std::vector<Use> Plan(const std::vector<StillLayer::Item>& items, int frames) {
    std::vector<Use> uses;
    // The marks are overwritten by each call, so inPicture ends up telling of the last frame.
    for (int frame = 0; frame < frames; ++frame) uses.push_back(layer.Plan(items, screen, inPicture));
    return uses;
  }

  /// Keeps everything still until the picture is in use.
  void Settle(StillLayer& still, const std::vector<StillLayer::Item>& items) {
    // The limit keeps a layer that never settles from hanging the test; the check after the loop
    // then fails.
    for (int frame = 0; frame < 50 && still.Plan(items, screen, inPicture) != Use::Picture; ++frame) {
    }
    ASSERT_EQ(still.Plan(items, screen, inPicture), Use::Picture);
  }

  StillLayer layer;
  StillLayer::Frame screen{.size = {100, 100}};
  std::vector<bool> inPicture;
};

TEST_F(StillLayerTest, ThingsThatKeepStillArePicturedOnceAndThenPutBack) {
  const std::vector<Use> uses = Plan({Solid(1), Solid(2)}, 12);
  const auto made = std::ranges::find(uses, Use::NewPicture);
  ASSERT_NE(made, uses.end());
  // The index equals the number of frames without a picture, so at least four come first.
  EXPECT_GT(made - uses.begin(), 3) << "a thing is pictured only after it has kept still for a while";
  EXPECT_TRUE(std::all_of(uses.begin(), made, [](Use use) { return use == Use::None; }));
  EXPECT_TRUE(std::all_of(made + 1, uses.end(), [](Use use) { return use == Use::Picture; }));
  EXPECT_THAT(inPicture, ElementsAre(true, true));
}

TEST_F(StillLayerTest, AnyChangeInALookTakesThatThingOutOfThePicture) {
  const std::vector<std::pair<const char*, std::function<void(StillLayer::Look&)>>> changes = {
      {"mesh", [](StillLayer::Look& look) { look.meshRevision = 2; }},
      {"material", [](StillLayer::Look& look) { look.materialRevision = 2; }},
      {"material setting",
       [](StillLayer::Look& look) { std::get<1>(look.materialSettings) = CullMode::Front; }},
      {"texture", [](StillLayer::Look& look) { look.textureRevision = 2; }},
      {"place", [](StillLayer::Look& look) { look.modelView[3].x = 0.5F; }},
      {"lens", [](StillLayer::Look& look) { look.projection[0].x = 2; }},
      {"tint", [](StillLayer::Look& look) { look.tint.a = 0.5F; }},
      {"sorting order", [](StillLayer::Look& look) { look.sortingOrder = 1; }},
  };
  for (const auto& [name, change] : changes) {
    // A new layer for each change: the one before is gone by then and has given back its turn at
    // having a picture.
    StillLayer still;
    std::vector<StillLayer::Item> items = {Solid(1), Solid(2)};
    Settle(still, items);
    change(items[1].look);
    // The thing that did not change has been still long enough already, so the picture is remade
    // from it at once, without another wait.
    EXPECT_EQ(still.Plan(items, screen, inPicture), Use::NewPicture) << name;
    EXPECT_THAT(inPicture, ElementsAre(true, false)) << name;
  }
}

TEST_F(StillLayerTest, APictureIsMadeAnewForAnotherSizeOrBackground) {
  const std::vector<StillLayer::Item> items = {Solid(1)};
  Settle(layer, items);
  screen.background = {0, 0.5F, 0, 1};
  EXPECT_EQ(layer.Plan(items, screen, inPicture), Use::NewPicture);
  screen.size = {50, 100};
  EXPECT_EQ(layer.Plan(items, screen, inPicture), Use::NewPicture);
  EXPECT_EQ(layer.Plan(items, screen, inPicture), Use::Picture);
}

TEST_F(StillLayerTest, NothingIsPicturedThatIsAnimatedOrTooLittle) {
  StillLayer::Item animated = Solid(1);
  animated.animated = true;
  EXPECT_THAT(Plan({animated}, 20), testing::Each(Use::None));

  StillLayer::Item small = Solid(2);
  // The still thing with 2000 triangles is pictured in the tests above, this one with 10 is not
  // worth it.
  small.triangles = 10;
  EXPECT_THAT(Plan({small}, 20), testing::Each(Use::None));
  EXPECT_THAT(inPicture, ElementsAre(false));
}

TEST_F(StillLayerTest, AThingGoesIntoThePictureOnlyWhereDrawingItFirstChangesNothing) {
  // In drawing order: a still thing, a moving one, a still one, a blended one and a still one.
  std::vector<StillLayer::Item> items = {Solid(1), Solid(2), Solid(3), Blended(4), Solid(5)};
  std::vector<bool> pictured;
  for (int frame = 0; frame < 20; ++frame) {
    // The second thing has another place in each frame and so never settles.
    items[1].look.modelView[3].x = float(frame);
    layer.Plan(items, screen, pictured);
  }
  // The third may pass the moving second, as opaque things come out the same in either order. The
  // blended fourth may not pass it, so it is drawn live and holds back the fifth, though that one
  // is still and opaque.
  EXPECT_THAT(pictured, ElementsAre(true, false, true, false, false))
      << "nothing goes before a blended thing that is drawn live";
}

TEST_F(StillLayerTest, OverWhatOtherCamerasDrewOnlyWhatWritesDepthIsPictured) {
  screen.whole = false;
  std::vector<StillLayer::Item> items = {Blended(1), Solid(2)};
  Plan(items, 20);
  EXPECT_THAT(inPicture, ElementsAre(false, false));
  // The other way round, the solid thing has nothing before it and is pictured, while the blended
  // one still stays out.
  items = {Solid(3), Blended(4)};
  Plan(items, 20);
  EXPECT_THAT(inPicture, ElementsAre(true, false));
}

TEST_F(StillLayerTest, OneLayerAtATimeHasAPicture) {
  const std::vector<StillLayer::Item> items = {Solid(1)};
  Settle(layer, items);
  auto other = std::make_unique<StillLayer>();
  std::vector<bool> pictured;
  for (int frame = 0; frame < 20; ++frame) EXPECT_EQ(other->Plan(items, screen, pictured), Use::None);

  // Once the first layer has nothing to picture, or is gone, the other may take its turn.
  std::vector<StillLayer::Item> moving = items;
  moving[0].look.modelView[3].x = 1;
  // The moved thing leaves the first layer with nothing to picture, which gives up its turn in
  // this very call. The other layer's things have been still for 20 frames, so it takes over in
  // the same frame.
  EXPECT_EQ(layer.Plan(moving, screen, inPicture), Use::None);
  EXPECT_EQ(other->Plan(items, screen, pictured), Use::NewPicture);
  // The moved thing keeps still from here on and would be pictured by now if the other layer did
  // not hold the turn.
  for (int frame = 0; frame < 20; ++frame) EXPECT_EQ(layer.Plan(moving, screen, inPicture), Use::None);
  other.reset();
  Settle(layer, moving);

  StillLayer third;
  // A layer can also give up its turn while it lives on; without this the third one would never
  // settle.
  layer.LetGo();
  Settle(third, items);
}

}  // namespace
