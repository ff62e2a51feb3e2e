#include <utility>

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "support/engine_test.h"
#include "toolkit/interaction/interaction_types.h"
#include "toolkit/interaction/swipe/swipe_container.h"
#include "toolkit/interaction/swipe/swipe_container_item.h"
#include "toolkit/interaction/touch/drag.h"

/// A vertical view from y = -2 to 2. The strip's origin is its bottom end, so page p has it at -2 - 4p.
class Swipe : public EngineTest {
 protected:
  Swipe() {
    RegisterInteractionTypes();
    Place(R"([{"name": "Camera", "position": [0, 0, -10], "components": {"Camera": {}}},
      {"name": "Table", "components": {"BoxCollider": {"size": [40, 40, 0]}}},
      {"name": "List", "components": {"BoxCollider": {"size": [4, 4, 0]},
                                      "SwipeContainer": {"contentContainer": "Strip", "maxDragSpeed": 100}},
       "children": [{"name": "Strip", "position": [0, -2, 0],
         "components": {"BoxCollider": {"center": [0, 6, 0], "size": [4, 12, 0]}},
         "children": [{"name": "Item", "position": [1, 2, 0], "components": {
           "BoxCollider": {}, "InputDetector": {}, "SwipeContainerItem": {},
           "Drag": {"autoStartAndStop": false, "colliders": ["Table"]}}}]}]}])");
    Note(List().OnSwipeStarted, "started");
    Note(List().OnSwipeCancel, "cancel");
    Note(List().OnSwipeEnded, "ended");
    Note(List().OnRolledOut, "rest");
    Note(Item().OnClick, "click");
    List().OnPageChanged.Subscribe(this, [this](int page) { heard += fmt::format("page{} ", page); });
    RunFrames();
  }

  template <class Event>
  void Note(Event& event, std::string word) {
    event.Subscribe(this, [this, word = std::move(word)] { heard += word + ' '; });
  }
  std::string Heard() { return std::exchange(heard, ""); }

  static Vec2 Point(Vec2 world) { return At<Camera>("Camera").WorldToViewportPoint({world, 0}); }
  void Press(Vec2 world) { Down(Point(finger = world)); }
  void Slide(Vec2 step, int frames) {
    for (int frame = 0; frame < frames; ++frame) MoveTo(Point(finger += step));
  }
  /// The first frame of travel only starts the swipe.
  void Pull(float step, int frames) {
    Press({-1, 0});
    Slide({0, std::copysign(0.25F, step)}, 1);
    Slide({0, step}, frames);
  }

  static void SetLength(float length) {
    At<BoxCollider>("Strip").size.y = length;
    At<BoxCollider>("Strip").center.y = length / 2;
  }
  static SwipeContainer& List() { return At<SwipeContainer>("List"); }
  static SwipeContainerItem& Item() { return At<SwipeContainerItem>("Item"); }
  static float Bottom() { return At("Strip").Position().y; }

  std::string heard;
  Vec2 finger{0};
};

TEST_F(Swipe, AFlickTurnsThePageAndASlowDragRollsBack) {
  Pull(-0.1F, 5);
  EXPECT_NEAR(Bottom(), -2.5F, 1e-3);
  Up();
  RunFor(1);
  EXPECT_NEAR(Bottom(), -6, 1e-4);
  EXPECT_EQ(Heard(), "started ended page1 rest ");

  Pull(0.02F, 50);
  Up();
  RunFor(1);
  EXPECT_NEAR(Bottom(), -6, 1e-4);

  Pull(0.1F, 2);
  Up();
  RunFor(1);
  EXPECT_EQ(List().GetCurrentPage(), 0);
}

TEST_F(Swipe, OnlyWholePagesCountAndAShortStripHasOne) {
  const struct {
    float length;
    int page;
    float bottom;
  } cases[] = {{12, 5, -10}, {12, -3, -2}, {10, 5, -6}, {3, 1, -2}};
  for (const auto& [length, page, bottom] : cases) {
    SetLength(length);
    List().RollToPage(page, true);
    EXPECT_NEAR(Bottom(), bottom, 1e-4) << length << " " << page;
  }
  Heard();
  List().RollToPage(0, true);
  EXPECT_EQ(Heard(), "");

  SetLength(10);
  List().SetToPercentage(0);
  EXPECT_NEAR(Bottom(), -8, 1e-4);
  List().SetToPercentage(0.5F);
  EXPECT_NEAR(Bottom(), -5, 1e-4);
}

TEST_F(Swipe, AnElasticEndResistsAndAHardEndStopsTheStrip) {
  Pull(0.3F, 2);
  EXPECT_NEAR(Bottom(), -2 + 0.3F + 0.3F * 0.3F, 1e-3);
  Up();
  RunFor(1);

  List().endZoneDistance = 0;
  Pull(-0.5F, 1);
  for (int frame = 0; frame < 5; ++frame) {
    Slide({0, 0.6F}, 1);
    EXPECT_NEAR(Bottom(), -2, 1e-4);
  }
  Slide({0, -0.1F}, 1);
  EXPECT_NEAR(Bottom(), -2.1F, 1e-3);
}

TEST_F(Swipe, ACoastDiesAwayOrIsPulledBackFromTheEndAndThenRests) {
  List().rolloutMode = SwipeContainer::RolloutMode::Continuous;
  List().coastDecelPerc = 6;
  Pull(-0.1F, 5);
  Up();
  RunFor(4);
  EXPECT_LT(Bottom(), -3.2F);
  EXPECT_EQ(Heard(), "started ended rest ");

  List().coastDecelPerc = 0.2F;
  Pull(-0.3F, 5);
  Up();
  RunFor(4);
  EXPECT_NEAR(Bottom(), -10, 1e-4);
  EXPECT_EQ(Heard(), "started page1 ended page2 rest ");
}

TEST_F(Swipe, ASlantingDragCoastsOnlyWithItsShareOfTheSpeedLimit) {
  List().rolloutMode = SwipeContainer::RolloutMode::Continuous;
  List().coastDecelPerc = 6;
  List().maxDragSpeed = 3;
  // Both drags go down 6 units a second, over the limit; the slanting one as fast to the side.
  const auto coast = [&](float across) {
    Press({-1, 0});
    Slide({0, -0.25F}, 1);
    Slide({across, -0.1F}, 5);
    Up();
    const float released = Bottom();
    RunFor(4);
    EXPECT_EQ(Heard(), "started ended rest ");
    return released - Bottom();
  };
  const float straight = coast(0), slanting = coast(0.1F);
  EXPECT_GT(straight, 0.3F);
  EXPECT_NEAR(slanting / straight, 1 / std::sqrt(2.F), 1e-2);
}

TEST_F(Swipe, TouchesThatAreNotServed) {
  const auto tryToSwipe = [&] {
    Press({-1, 0});
    InputFeed::Press(1, Point({0, 0}) * Screen::Size());
    Slide({0, -0.3F}, 3);
    EXPECT_EQ(Bottom(), -2);
    InputFeed::Release(1);
    Up();
    return Heard();
  };
  List().blockers = {&At<Collider>("Table")};
  EXPECT_EQ(tryToSwipe(), "");
  List().blockers = {};
  List().Toggle(false);
  EXPECT_EQ(tryToSwipe(), "");
  List().Toggle(true);
  List().ToggleInput(false);
  EXPECT_EQ(tryToSwipe(), "cancel ");

  List().ToggleInput(true);
  Press({-5, 0});
  InputFeed::Press(1, Point({1, 0}) * Screen::Size());
  RunFrames();
  InputFeed::Release(1);
  RunFrames();
  EXPECT_EQ(Heard(), "") << "a second finger is not served";
}

TEST_F(Swipe, ALostFingerCountsAsLifted) {
  List().allowFlick = false;
  Pull(-0.1F, 5);
  InputFeed::CancelAll();
  RunFor(1);
  EXPECT_EQ(Heard(), "started ended rest ");
}

TEST_F(Swipe, TheViewFitsTheCamerasWidth) {
  Camera& camera = At<Camera>("Camera");
  camera.Object().Translate(kRight);
  List().cameraToFitHorizontallyTo = &camera;
  List().FitToCamera();
  const Bounds view = At<Collider>("List").WorldBounds();
  EXPECT_NEAR(Point(view.min).x, 0, 1e-4);
  EXPECT_NEAR(Point(view.max).x, 1, 1e-4);

  camera.Object().SetLocalEulerAngles({0, 180, 0});
  List().FitToCamera();
  EXPECT_THAT(log, testing::ElementsAre("Cannot fit, collider is rotated perpendicular to the camera"));
}

TEST_F(Swipe, ATapClicksAnItemAndASteepPullTakesItOutUntilItIsPutBack) {
  Press({1, 0});
  Up();
  EXPECT_EQ(Heard(), "cancel click ");

  Press({1, 0});
  Slide({0.05F, 0.1F}, 1);
  EXPECT_EQ(Heard(), "") << "not far enough yet";
  Slide({0.05F, 0.1F}, 11);
  EXPECT_EQ(Heard(), "cancel ");
  EXPECT_NEAR(At("Item").Position().y, 1, 0.1);
  At("Item").SetParent(nullptr);
  Item().PutBack(0.1F);
  Item().PutBack(0);
  EXPECT_GT(At("Item").Position().y, 0.5F) << "the move that is running goes on";
  Up();
  RunFor(1);
  EXPECT_EQ(At("Strip/Item").LocalPosition(), Vec3(1, 2, 0));

  Press({1, 0});
  Up();
  EXPECT_EQ(Heard(), "cancel click ");
  Item().doDrag = false;
  Press({1, 0});
  Slide({0.3F, 0}, 3);
  EXPECT_FALSE(At<Drag>("Item").IsDragging());
}
