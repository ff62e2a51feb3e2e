/*
 * Checks painting at two levels: the drawer that stamps into a texture, and the Painting3D
 * component that puts such a texture on a board. Drawer tests queue lines and images, then read
 * single texels, which flushes the queue first. Painter tests run on a desktop and on an Android
 * path and look at the colours in the rendered frame. Expected colours are blends worked out from
 * the stamp's alpha.
 */
#include <fmt/format.h>

#include "engine/render/mesh_renderer.h"
#include "engine/render/render_test.h"
#include "platform/device.h"
#include "toolkit/media/media_types.h"
#include "toolkit/media/painting/native_texture_drawer.h"
#include "toolkit/media/painting/painting_3d.h"

namespace {

using testing::ElementsAre;

std::shared_ptr<Texture> Plain(int width, int height, Color32 color) {
  return std::make_shared<Texture>(Image(width, height, PixelFormat::Rgba, color),
                                   TextureOptions{.readable = true});
}

/// A drawer with a target of 64 by 4 texels.
class DrawerTest : public RenderTest {
 protected:
  // The member initializer of `drawer` has run by now, so the component exists and has seen a
  // frame before it gets its size.
  DrawerTest() { drawer.SetTextureSize(64, 4, kBlack); }

  // Draws before it reads, so each call also flushes whatever was queued.
  Color32 Texel(int x, int y = 0) {
    Draw();
    return drawer.GetTexture()->Pixels().Pixel(x, y);
  }
  // A stamp of one texel keeps each mark to a single texel, which makes spacing and blending exact
  // to read.
  void Brush(Color32 color) { drawer.SetStamp(Plain(1, 1, color)); }
  // The half steps aim at the middle of texel x in the bottom row.
  static Vec3 At(int x) { return {x + 0.5F, 0.5F, 0}; }

  NativeTextureDrawer& drawer = [this]() -> auto& {
    auto& made = Scene::Create("Drawer").Add<NativeTextureDrawer>();
    RunFrames();
    return made;
  }
  ();
};

TEST_F(DrawerTest, StampsAreSpacedLimitedAndShadedAlongTheLine) {
  Brush(kWhitePixel);
  // Texel 7 lies at 7/28, a quarter of the way: red 255 * 0.75 = 191 and blue 64. Texel 21 lies at
  // three quarters, with the shares swapped. The end of the line gets no stamp of its own.
  drawer.DrawLine(At(0), At(28), false, false, false, Color{1, 0, 0}, Color{0, 0, 1}, 0);
  EXPECT_EQ(Texel(0), kRedPixel);
  EXPECT_EQ(Texel(7), (Color32{191, 0, 64, 255}));
  EXPECT_EQ(Texel(21), (Color32{64, 0, 191, 255}));
  EXPECT_EQ(Texel(8), kBlackPixel);
  EXPECT_EQ(Texel(28), kBlackPixel);

  // With no interval to space the stamps, their number is what limits the line: one every 50
  // texels over 1000 makes 20.
  drawer.linePixelInterval = 0;
  drawer.DrawLine(At(0), At(1000), false, false, false, 0);
  EXPECT_EQ(Texel(49), kBlackPixel);
  EXPECT_EQ(Texel(50), kWhitePixel);
}

TEST_F(DrawerTest, PaintAddsAlphaOnlyWhereItMay) {
  struct Case {
    uint8_t alpha;
    bool drawOnEmpty, modifyAlpha;
    uint8_t expected;
  };
  Brush({255, 0, 0, 51});
  // The colour comes out the same in each case, as the stamp's alpha is 51/255 = 0.2: red 255 *
  // 0.2 = 51, green 100 * 0.8 = 80. Alpha is added instead of blended: 9 + 51 = 60, and 250 + 51
  // stops at 255. An empty texel stays empty unless drawOnEmpty is set.
  for (const Case& c : {Case{9, true, false, 9},
                        {9, false, true, 60},
                        {0, false, true, 0},
                        {0, true, true, 51},
                        {250, false, true, 255}}) {
    drawer.ReplaceDrawImage({0, 0}, Plain(1, 1, {0, 100, 0, c.alpha}));
    // Images are drawn after lines within one flush, so without this the prepared texel would
    // overwrite the stroke.
    Draw();
    // A line of no length still sets one stamp.
    drawer.DrawLine(At(0), At(0), false, c.drawOnEmpty, c.modifyAlpha, 0);
    EXPECT_EQ(Texel(0), (Color32{51, 80, 0, c.expected}));
  }
}

TEST_F(DrawerTest, ATexelIsCountedOnceWhenItReachesTheThreshold) {
  Brush({0, 0, 0, 128});
  // The stamp takes about half the alpha: 255 becomes 127, still above the threshold of 70. The
  // next pass would give 63 but is held at 70 and counts the texel. The third changes nothing and
  // counts nothing.
  for (const auto& [alpha, cleared] : {std::pair(127, 0), {70, 1}, {70, 0}}) {
    drawer.DrawLine(At(3), At(3), true, false, false, 70);
    EXPECT_EQ(Texel(3).a, alpha);
    EXPECT_EQ(drawer.GetLastAmountClearedPixels(), cleared);
  }
}

TEST_F(DrawerTest, ImagesComeAfterLinesAndKeepWithinTheBounds) {
  Draw();
  // Lets images through in columns 1 and 2; the upper bound of 99 may exceed the target's four
  // rows.
  drawer.SetDrawingBounds(1, 0, 2, 99);
  drawer.DrawImage({-1, -1}, Plain(9, 9, kWhitePixel), false, false, Color{0.5F, 1, 0});
  // Takes over the picture's alpha of 30 and leaves the colour beneath as it was.
  drawer.CutOutImage({2, 0}, Plain(9, 1, {9, 9, 9, 30}));
  drawer.SetStamp(Plain(8, 8, kRedPixel));
  // Queued last but drawn first: the images cover it in columns 1 and 2. It ignores the bounds,
  // and its stamp of 8 centred on 0 reaches texel 3 but not 4.
  drawer.DrawLine({0, 0, 0}, {0, 0, 0}, false, false, false, 0);
  EXPECT_THAT(
      (std::array{Texel(0), Texel(1), Texel(2), Texel(3), Texel(4)}),
      ElementsAre(kRedPixel, Color32{127, 255, 0, 255}, Color32{127, 255, 0, 30}, kRedPixel, kBlackPixel));
}

TEST_F(DrawerTest, RestoringLeavesAloneWhatThePictureDoesNotCover) {
  drawer.SetStamp(Plain(8, 8, {0, 0, 0, 51}));
  // Without a restore picture the stroke has no effect.
  drawer.DrawRestoreLine(At(0), At(0));
  EXPECT_EQ(Texel(0), kBlackPixel);
  drawer.SetRestoreTexture(Plain(2, 1, {255, 0, 0, 0}));
  drawer.DrawRestoreLine(At(0), At(0));
  // A fifth of the way from opaque black to the picture's transparent red: red 255 * 0.2 = 51,
  // alpha 255 * 0.8 = 204. The stamp also reaches the two texels checked next, but the picture of
  // 2 by 1 does not.
  EXPECT_EQ(Texel(1), (Color32{51, 0, 0, 204}));
  EXPECT_EQ(Texel(2), kBlackPixel);
  EXPECT_EQ(Texel(1, 1), kBlackPixel);
}

TEST_F(DrawerTest, JobsWaitWhileItIsDisabledAndASecondDrawerDoesNotDisturbIt) {
  Draw();
  auto& second = Scene::Create("Second").Add<NativeTextureDrawer>();
  // A second drawer finds the first in place and stays disabled; destroying it must leave the
  // first working.
  EXPECT_FALSE(second.IsEnabled());
  second.Object().DestroyNow();
  for (int i = 0; i < 2; ++i) drawer.SetCamera(*Camera::Main());
  RunFrames();

  drawer.SetEnabled(false);
  // Queued while disabled, this job is kept and carried out once the drawer is enabled again.
  drawer.ReplaceDrawImage({0, 0}, Plain(1, 1, kRedPixel));
  EXPECT_EQ(Texel(0), kBlackPixel);
  drawer.SetEnabled(true);
  EXPECT_EQ(Texel(0), kRedPixel);
}

class PainterTest : public RenderTest, public testing::WithParamInterface<Device::System> {
 protected:
  /// What is painted shows in the frame after its flush.
  Color32 SeenNext(float x, float y) {
    for (int i = 0; i < 2; ++i) engine.RunFrame(kFrame, Engine::Drawing::Draw);
    return Seen(x, y);
  }

  /// A board of two units, painted on the path of the test's system.
  Painting3D& PlaceBoard(bool enableRestoring) {
    Device::system = GetParam();
    RegisterMediaTypes();
    // Doubled braces are fmt's escape for single ones. A quad scaled by 2 spans -1 to 1, so a
    // picture of 20 texels has ten to the unit.
    Place(fmt::format(R"([{{"name": "Board", "scale": 2, "components": {{
      "Painting3D": {{"enableRestoring": {}}}, "MeshRenderer": {{"mesh": "quad", "material": {{"shader": "shader/sprite"}}}},
      "MeshCollider": {{"mesh": "quad"}}}}}}])",
                      enableRestoring));
    return At<Painting3D>("Board");
  }
};

TEST_P(PainterTest, PaintsOnBothPathsAndKeepsThePictureOverAResume) {
  Painting3D& painter = PlaceBoard(true);
  painter.LineToTexel(Vec3(0));  // before it has a drawer
  painter.stamp = Plain(4, 4, kWhitePixel);
  painter.GetMaterial()->SetMainTexture(Plain(20, 20, kBluePixel));
  EXPECT_EQ(SeenNext(0, 0), kBluePixel);

  EXPECT_TRUE(painter.LineTo({0.5F, 0.5F, 0}, Color{1, 0, 0}, Color{1, 0, 0}));
  // The point 5 lies off the board, which ends at 1, so nothing is hit.
  EXPECT_FALSE(painter.LineTo({5, 0, 0}));
  painter.ImageAt(Plain(4, 4, kGreenPixel), {-0.9F, -0.9F, 0});
  EXPECT_EQ(SeenNext(0.5F, 0.5F), kRedPixel);

  const auto target = painter.GetMaterial()->MainTexture();
  engine.SetPaused(true);
  engine.SetPaused(false);
  EXPECT_EQ(SeenNext(-0.7F, -0.7F), kGreenPixel);
  // On the desktop the target survives the pause. On Android the material has a different texture
  // afterwards, yet the painted image must still show.
  EXPECT_EQ(painter.GetMaterial()->MainTexture() == target, GetParam() == Device::System::Desktop);

  painter.RestoreLineTo({0.5F, 0.5F, 0});
  EXPECT_EQ(SeenNext(0.5F, 0.5F), kBluePixel);
  painter.cutOutMode = true;
  painter.LineTo({0.5F, 0.5F, 0});
  // The count of cleared texels belongs to a flush, so one has to happen before it is read: 4 * 4
  // = 16.
  Draw();
  EXPECT_EQ(painter.GetLastAmountClearedPixels(), 16);
  EXPECT_EQ(SeenNext(0.5F, 0.5F), kBlackPixel);

  // A texture set on the material later is taken as a new picture to paint on, and the material
  // ends up showing the drawer's target again.
  painter.GetMaterial()->SetMainTexture(Plain(6, 6, kWhitePixel));
  EXPECT_EQ(SeenNext(0.5F, 0.5F), kWhitePixel);
  EXPECT_EQ(painter.GetMaterial()->MainTexture(), painter.Drawer()->GetTexture());
}

TEST_P(PainterTest, APainterThatKeepsNoRestorePictureLeavesTheDrawersOwnInPlace) {
  Painting3D& painter = PlaceBoard(false);
  painter.stamp = Plain(4, 4, kWhitePixel);
  RunFrames();
  // The painter must not replace this red picture when it takes the blue one below; restoring then
  // brings out red.
  painter.Drawer()->SetRestoreTexture(Plain(20, 20, kRedPixel));
  painter.GetMaterial()->SetMainTexture(Plain(20, 20, kBluePixel));
  EXPECT_EQ(SeenNext(0.5F, 0.5F), kBluePixel);

  painter.RestoreLineTo({0.5F, 0.5F, 0});
  EXPECT_EQ(SeenNext(0.5F, 0.5F), kRedPixel);
}

INSTANTIATE_TEST_SUITE_P(, PainterTest, testing::Values(Device::System::Desktop, Device::System::Android));

}  // namespace
