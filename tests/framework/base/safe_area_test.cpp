/*
 * Lays out one panel at three screen sizes and checks its corner and size after each resize; the
 * two notch sizes must shift it by 88 pixels without shrinking it.
 */
#include "overlay_test.h"

namespace {

using SafeAreaTest = OverlayTest;

TEST_F(SafeAreaTest, PanelsShiftOnlyOnAScreenWithANotch) {
  // The null beside the panel's name must do no harm.
  Place(R"([{"components": {"KivoSetCanvasBoundsIPhoneX": {"panelList": ["Panel", null]}},
             "children": [{"name": "Panel", "components": {"RectTransform": {}}}]}])");
  const std::pair<glm::ivec2, Vec2> cases[] = {
      {{1080, 1920}, {0, 0}}, {{1125, 2436}, {0, -88}}, {{2436, 1125}, {88, 0}}};
  for (const auto& [screen, corner] : cases) {
    Screen::Resize(screen.x, screen.y);
    RunFrames();
    const Rect bounds = UiFrame::Of(At("Panel")).ScreenBounds();
    EXPECT_THAT(bounds.Min(), IsNear(corner, 0.01F));
    EXPECT_THAT(bounds.Size(), IsNear(Vec2(screen), 0.01F));
  }
}

}  // namespace
