/*
 * Checks the user interface from layout to pixels and touches. The RectTransformTest cases place
 * rectangles and read where they land on the screen, without drawing. The CanvasTest cases put
 * canvases into a scene of kSide by kSide pixels, draw it and compare single pixels or the box
 * around the ink. Screen positions are counted from the lower left corner.
 */
#include "../render/render_test.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_touches.h"

namespace {

using RectTransformTest = EngineTest;

TEST_F(RectTransformTest, AnchorsPivotsScaleAndRotationPlaceIt) {
  Screen::Resize(400, 800);
  Place(
      R"([{"name": "Canvas", "position": [9, 9, 9], "components": {"Canvas": {"referenceSize": 200}, "RectTransform": {}},
    "children": [{"name": "Bar", "components": {"RectTransform":
        {"anchorMin": [0, 1], "anchorMax": 1, "pivot": [0.5, 1], "size": [-20, 50], "anchoredPosition": [0, -10]}},
      "children": [{"name": "Knob", "rotation": [0, 0, 90], "scale": 2, "components": {"RectTransform":
        {"anchor": [1, 0], "pivot": 0, "size": [10, 5]}}}]}]}])");
  // A reference size of 200 on a screen 400 wide makes a unit 2 pixels, and the canvas 200 by 400
  // units around its middle. The position given for the canvas plays no part.
  EXPECT_EQ(At<RectTransform>("Canvas").LocalRect(), (Rect{-100, -200, 200, 400}));
  // Anchored across the full width, a size of -20 leaves 180 units, or 360 pixels. The top is 10
  // units below the screen's, at 780, and 50 units of height put the bottom at 680.
  EXPECT_EQ(UiFrame::Of(At("Bar")).ScreenBounds(), (Rect{20, 680, 360, 100}));
  // The knob's pivot is at the bar's lower right corner, (380, 680). The point (10, 5) turns to
  // (-5, 10), and scale 2 with 2 pixels a unit makes it (-20, 40).
  EXPECT_THAT(At<RectTransform>("Knob").LocalToScreen({10, 5}), IsNear(Vec2(360, 720), 1e-3F));
  EXPECT_THAT(At<RectTransform>("Knob").ScreenToLocal({360, 720}), IsNear(Vec2(10, 5), 1e-3F));
}

TEST_F(RectTransformTest, ALayoutStacksActiveChildrenAndGrowsWithItsText) {
  Place(R"([{"components": {"Canvas": {}}, "children": [{"name": "List", "components": {
      "RectTransform": {"anchor": [0, 1], "pivot": [0, 1], "size": [300, 0]},
      "VerticalLayout": {"padding": [10, 20, 30, 40], "spacing": 5, "fitHeight": true}}, "children": [
    {"name": "A", "components": {"RectTransform": {"size": [0, 100]}}},
    {"active": false, "components": {"RectTransform": {"size": [0, 100]}}},
    {"name": "B", "components": {"RectTransform": {"size": [0, 50], "pivot": 0}}},
    {"name": "Note", "components": {"RectTransform": {}, "UiText": {"text": "One", "fitHeight": true}}}]}]}])");
  RunFrames();
  // The padding is read as left, bottom, right, top: 300 - 10 - 30 leaves a width of 260, and the
  // top lies 40 below the edge of the list.
  EXPECT_EQ(UiFrame::Of(At("A")).ScreenBounds(), (Rect{10, 884, 260, 100}));
  EXPECT_EQ(UiFrame::Of(At("B")).ScreenBounds(), (Rect{10, 829, 260, 50}));
  const float line = At<RectTransform>("Note").size.y;
  EXPECT_NEAR(line, 42, 10);
  // Padding of 60, heights of 100 and 50 and two gaps of 5 make 220. The inactive child takes
  // neither height nor a gap.
  EXPECT_EQ(At<RectTransform>("List").size.y, 220 + line);

  At<UiText>("Note").text = "Enough words to be broken over several lines";
  RunFrames();
  EXPECT_GT(At<RectTransform>("List").size.y, 220 + 2 * line);
}

class CanvasTest : public RenderTest {
 protected:
  /// A canvas unit is a pixel.
  void PlaceCanvas(std::string_view children, int order = 0) {
    // Braces are doubled for fmt. A canvas with a higher order is drawn over one with a lower
    // order, whichever was placed first.
    Place(fmt::format(
        R"([{{"components": {{"Canvas": {{"referenceSize": 100, "sortingOrder": {}}}}}, "children": {}}}])",
        order, children));
  }

  /// The box around all that is not black.
  static Bounds Ink() {
    const Image image = Draw();
    // Starts turned inside out, so that the first pixel sets both corners. Without any ink it
    // stays that way.
    Bounds ink{Vec3(kSide), Vec3(0)};
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        // The threshold leaves out the faintest pixels at the edges of letters.
        if (image.Pixel(x, y).r > 60) ink.Include(Vec3(x, y, 0));
      }
    }
    return ink;
  }
};

TEST_F(CanvasTest, DrawsInOrderWithinClipsAndFades) {
  PlaceCanvas(
      R"([{"name": "Window", "components": {"RectTransform": {"size": 40}, "UiClip": {}, "CanvasGroup": {}}, "children": [
    {"name": "Front", "components": {"RectTransform": {"size": 90}, "UiImage": {"color": "#00ff00"}}}]}])",
      1);
  PlaceCanvas(R"([{"components": {"UiImage": {"color": "#ff0000"}}}])");
  // The window is 40 wide in the middle of 100 and so ends at pixel 70. Its image of 90 would
  // reach further if it weren't clipped.
  EXPECT_EQ(Draw().Pixel(69, 50), kGreenPixel);
  EXPECT_EQ(Draw().Pixel(70, 50), kRedPixel);

  At<CanvasGroup>("Window").alpha = 0.5F;
  At<UiImage>("Front").CrossFadeAlpha(0, 1);
  RunFor(0.5F);
  // Half of the fade and the group's 0.5 multiply to 0.25, which mixes 64 of green with 191 of
  // red.
  EXPECT_THAT(Draw().Pixel(50, 50), IsAbout(191, 64, 0));
  RunFor(0.5F);
  EXPECT_EQ(Draw().Pixel(50, 50), kRedPixel);
}

TEST_F(CanvasTest, AGroupMayTakeThePlaceOfWhatIsBeneath) {
  PlaceCanvas(R"([{"components": {"UiImage": {"color": "#ff0000"}}}])");
  PlaceCanvas(
      R"([{"name": "Window", "components": {"RectTransform": {"size": 40}, "UiImage": {"color": "#00ff00"},
                   "CanvasGroup": {"hidesWhatIsBeneath": true}}}])",
      1);
  EXPECT_EQ(Seen(0, 0), kGreenPixel);
  // Outside the window the red canvas must be missing, not just covered, so the black background
  // shows.
  EXPECT_EQ(Seen(0.9F, 0), kBlackPixel);
  At("Window").SetActive(false);
  EXPECT_EQ(Seen(0.9F, 0), kRedPixel);
}

TEST_F(CanvasTest, ADeeperCameraThanItsOwnDrawsOverItAndKeepsTouchesFromIt) {
  Place(R"([
    {"name": "Own", "components": {"Camera": {"depth": 1, "clear": "Nothing", "cullingMask": []}}},
    {"name": "Curtain", "components": {"Camera": {"depth": 2, "backgroundColor": "#0000ff"}}},
    {"name": "Button", "components": {"Canvas": {"camera": "Own"}, "UiImage": {"color": "#ff0000"}}}])");
  EXPECT_EQ(Seen(0, 0), kBluePixel);
  // Clearing depth alone leaves the earlier picture in place, so the button shows again. The
  // deeper camera still keeps touches from it.
  At<Camera>("Curtain").clear = ClearMode::Depth;
  EXPECT_EQ(Seen(0, 0), kRedPixel);
  EXPECT_EQ(UiTouches::ObjectAt({50, 50}), nullptr);

  At("Curtain").SetActive(false);
  EXPECT_EQ(Seen(0, 0), kRedPixel);
  EXPECT_EQ(UiTouches::ObjectAt({50, 50}), &At("Button"));

  At("Own").Destroy();
  // The camera lives until the end of this frame. A canvas without its camera then takes no
  // touches.
  RunFrames();
  EXPECT_EQ(UiTouches::ObjectAt({50, 50}), nullptr);
}

TEST_F(CanvasTest, AnImageKeepsItsRimsOrItsShape) {
  PlaceCanvas(R"([{"name": "Picture", "components": {"RectTransform": {"size": [100, 40]},
                   "UiImage": {"sprite": "four", "border": [1, 1, 0, 0], "borderScale": 10}}}])");
  Image image = Draw();
  // One sprite pixel of border at scale 10 gives rims of 10 on the left and at the bottom. The
  // picture spans y from 30 to 70, so the colours meet at x = 10 and y = 40.
  EXPECT_EQ(image.Pixel(8, 38), kRedPixel);
  EXPECT_EQ(image.Pixel(11, 38), kGreenPixel);
  EXPECT_EQ(image.Pixel(8, 41), kBluePixel);
  EXPECT_EQ(image.Pixel(11, 41), kWhitePixel);

  At<UiImage>("Picture").border = Vec4(0);
  At<UiImage>("Picture").keepAspect = true;
  image = Draw();
  // A square sprite in 100 by 40 shrinks to 40 by 40 in the middle, from 30 up to 70.
  EXPECT_EQ(image.Pixel(29, 40), kBlackPixel);
  EXPECT_EQ(image.Pixel(30, 40), kRedPixel);
  EXPECT_EQ(image.Pixel(69, 60), kWhitePixel);
}

TEST_F(CanvasTest, ATextIsAlignedAndShrinksIntoItsRectangle) {
  PlaceCanvas(R"([{"name": "Label", "components": {"RectTransform": {"size": [80, 60]},
                   "UiText": {"text": "Hi", "size": 20, "alignment": "Right", "verticalAlignment": "Top"}}}])");
  const Bounds corner = Ink();
  // The rectangle spans 10 to 90 and 20 to 80. Letters stop a little short of its upper right
  // corner, which the tolerance of 5 allows for.
  EXPECT_THAT(Vec2(corner.max), IsNear(Vec2(87, 73), 5));
  EXPECT_GT(corner.min.x, 60);

  // Mixes three scripts and is too long for one line at size 20, so it has to wrap and may shrink.
  // The minimum sizes below keep it from shrinking to next to nothing.
  At<UiText>("Label").text = "Datenschutz und アイスクリーム для всех";
  const Bounds whole = Ink();
  EXPECT_GT(whole.Size().x, 60);
  EXPECT_GT(whole.Size().y, 25);
  EXPECT_TRUE(whole.min.x >= 10 && whole.max.x < 90 && whole.min.y >= 20 && whole.max.y < 80);
}

}  // namespace
