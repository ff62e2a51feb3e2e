/*
 * Drives scripted touches through a canvas holding a clipped list with a button, and checks who
 * receives each touch: the button, the scroll view or the game. The fixture builds the scene and
 * counts clicks, and Tap reports whether the game saw the touch. The tests then vary what is under
 * the finger, where it lifts and who listens for drags.
 */
#include "engine/ui/ui_touches.h"

#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_button.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;

/// A button in the middle of a list three times as tall as its window, which is the middle half of the
/// screen.
class UiTouchesTest : public EngineTest {
 protected:
  // Points are fractions of a 768 by 1024 screen, y upwards. The window covers y 256 to 768, and
  // the button's centre lies 256 below the list's top edge, at 768 - 256 = 512, which is 0.5. Its
  // half width is 100, so x = 0.9 (691) misses it but still hits the list's image.
  static constexpr Vec2 kOnButton{0.5F, 0.5F};
  static constexpr Vec2 kBesideButton{0.9F, 0.5F};
  static constexpr Vec2 kOutside{0.5F, 0.1F};

  UiTouchesTest() {
    Place(R"([{"name": "Canvas", "components": {"Canvas": {}, "CanvasGroup": {}}, "children": [
      {"name": "Lid", "components": {"UiText": {"text": "Touches pass through"}}},
      {"name": "Window", "components": {"RectTransform": {"size": [768, 512]}, "ScrollView": {"content": "List"}},
       "children": [{"name": "List", "components": {"RectTransform": {"size": [768, 1536]}, "UiImage": {}}, "children": [
         {"name": "Button", "components": {"UiButton": {},
            "RectTransform": {"anchor": [0.5, 1], "anchoredPosition": [0, -256], "size": 200}},
          "children": [{"name": "Icon", "components": {"UiImage": {}}}]}]}]}]}])");
    At<UiButton>("Button").OnClick.Subscribe(this, [this] { ++clicks; });
    RunFrames();
  }

  /// Whether the game got to see the tap.
  bool Tap(Vec2 point) {
    Down(point);
    bool seen = !Input::Touches().empty();
    Up();
    return seen || !Input::Touches().empty();
  }

  int clicks = 0;
};

TEST_F(UiTouchesTest, OnlyWhatIsThereKeepsATouchFromTheGame) {
  EXPECT_FALSE(Tap(kOnButton));
  EXPECT_FALSE(Tap(kBesideButton));
  EXPECT_TRUE(Tap(kOutside)) << "the list reaches this far, but is clipped";
  EXPECT_EQ(clicks, 1);

  // Scaled to zero, the button offers nothing to hit, so this tap must leave the click count at 1.
  At("Button").SetLocalScale(Vec3(0));
  Tap(kOnButton);
  At("Button").SetLocalScale(Vec3(1));
  At<CanvasGroup>("Canvas").blocksTouches = false;
  EXPECT_TRUE(Tap(kOnButton));
  At<CanvasGroup>("Canvas").blocksTouches = true;
  // A fully transparent image still blocks: touches go by what is there, not by what can be seen.
  Place(R"([{"components": {"Canvas": {}, "UiImage": {"color": "#00000000"}}}])");
  EXPECT_FALSE(Tap(kOnButton));
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiTouchesTest, AClickNeedsTheFingerToLiftOnTheButton) {
  At<ScrollView>("Window").SetEnabled(false);
  Down(kOnButton);
  EXPECT_TRUE(At<UiButton>("Button").IsPressed());
  MoveTo(kBesideButton);
  Up();
  Down(kOnButton);
  InputFeed::CancelAll();
  RunFrames(2);
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(At<UiButton>("Button").IsPressed());

  // The move is about 38 by 51 pixels, within the button's half size of 100, so the finger lifts
  // on it.
  Down(kOnButton);
  MoveTo({0.55F, 0.55F});
  Up();
  EXPECT_EQ(clicks, 1) << "a wobble is no drag where nothing can be dragged";

  Down(kOnButton);
  // The pressed button vanishes under the finger; the move and lift that follow must cope with a
  // target that is gone.
  At("Canvas").DestroyNow();
  MoveTo(kBesideButton);
  Up();
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiTouchesTest, ALevelsListenersHearTheClick) {
  Place(R"([{"name": "Speaker", "components": {"AudioSource": {"clip": "music/example_a"}}},
            {"components": {"Canvas": {}, "UiButton": {"onClick": [{"target": "Speaker", "method": "Play"}]}}}])");
  Tap(kOutside);
  EXPECT_TRUE(At<AudioSource>("Speaker").IsPlaying());
}

TEST_F(UiTouchesTest, ADraggedButtonReportsTheDragAndNoClick) {
  std::vector<std::string> heard;
  auto& button = At<UiButton>("Button");
  button.OnBeginDrag.Subscribe(this,
                               [&](const UiPointer& p) { heard.push_back(WriteData(p.pressPosition)); });
  button.OnDrag.Subscribe(this, [&](const UiPointer& p) { heard.push_back(WriteData(p.position)); });
  button.OnEndDrag.Subscribe(this, [&] { heard.emplace_back("end"); });
  Down(kOnButton);
  // About 5 pixels is too little to start a drag and is not reported. The next move, 64 pixels
  // from the press, begins it, with the press position handed over unchanged.
  MoveTo({0.5F, 0.505F});
  MoveTo({0.5F, 0.5625F});
  Up();
  EXPECT_THAT(heard, ElementsAre(WriteData(Vec2(384, 512)), WriteData(Vec2(384, 576)), "end"));
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(At<ScrollView>("Window").Offset(), 0);
}

TEST_F(UiTouchesTest, AListFollowsCoastsAndSpringsBack) {
  auto& list = At<ScrollView>("Window");
  Down(kOnButton);
  // Eleven moves of 16 pixels make 176, but the list follows by 160: the first move goes into
  // starting the drag.
  for (int step = 1; step <= 11; ++step) MoveTo(kOnButton + Vec2(0, step / 64.F));
  EXPECT_NEAR(UiFrame::Of(At("Button")).ToScreen(Vec2(0)).y, 512 + 160, 0.1F);
  Up();
  EXPECT_EQ(clicks, 0);
  RunFor(4);
  EXPECT_NEAR(list.Offset(), 530, 30);

  // The largest resting offset is 1536 - 512 = 1024. Dragging may pull the list beyond it, and
  // letting go must bring it back to exactly that value.
  list.SetOffset(5000);
  Down(kOnButton);
  MoveTo({0.5F, 0.6F});
  MoveTo({0.5F, 0.9F});
  EXPECT_GT(list.Offset(), 1100);
  Up();
  RunFor(2);
  EXPECT_EQ(list.Offset(), 1024);
}

}  // namespace
