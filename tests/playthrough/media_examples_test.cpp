/*
 * Drives the toolkit's media examples by touch and checks what they show, down to single texels of
 * a painted picture. The example tests enter a level by name, tap controls found by their object
 * path and read the components that change. The painting tests share a fixture that turns texel
 * coordinates into touch points and draws a frame before texels are read, as strokes reach the
 * picture no sooner. The last test opens game levels directly and looks at their sprites.
 */
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/levels.h"
#include "playthrough/examples_playthrough.h"
#include "toolkit/interaction/touch/input_detector.h"
#include "toolkit/media/examples/painting_examples.h"
#include "toolkit/media/painting/painting_3d.h"
#include "toolkit/media/text/code_points.h"
#include "toolkit/media/text/multi_font_text_mesh.h"

namespace {

using MediaExamples = ExamplesPlaythrough;

TEST_F(MediaExamples, TheExamplesThatAreOnlyWatchedMoveOrShowOneAfterTheOther) {
  for (const char* example : {"cast", "kitchenparts", "flavours"}) {
    Enter(example);
    const Image before = game->Shot();
    game->Wait(2);
    const bool moved = !std::ranges::equal(game->Shot().Bytes(), before.Bytes());
    // An example passes if two shots taken two seconds apart differ in any byte, or if the object
    // Flavour12 is there, even when the picture stands still.
    EXPECT_TRUE(moved || Scene::FindObject("Flavour12")) << example;
    ReturnToMenu();
  }
}

TEST_F(MediaExamples, AtlasesFromAllThreePlacesComeAndGoAtATouch) {
  Enter("atlases");
  for (const std::string shelf : {"Cornets", "Berries", "Stars"}) {
    // Looks the sprite up afresh at each call, so it sees what the latest touch left: the first
    // takes the atlas away, the second brings it back.
    const auto hasAtlas = [&] { return The<SpriteRenderer>(shelf + "/Left").sprite->Atlas() != nullptr; };
    EXPECT_TRUE(hasAtlas()) << shelf;
    Tap(The<InputDetector>(shelf));
    EXPECT_FALSE(hasAtlas()) << shelf;
    Tap(The<InputDetector>(shelf));
    EXPECT_TRUE(hasAtlas()) << shelf;
  }
}

TEST_F(MediaExamples, EveryLanguageFillsTheTextsWithCharactersThatTheFontsHave) {
  Enter("languages");
  EXPECT_EQ(The<MultiFontTextMesh>("Order").text, "Three scoops of mossberry ice cream, please!");
  EXPECT_FLOAT_EQ(The<MultiFontTextMesh>("Star").scale.x, 72);
  for (const auto& [language, greeting] : {std::pair("German", "Grüß dich!"),
                                           {"French", "Coucou !"},
                                           {"Chinese", "你好！"},
                                           {"Japanese", "こんにちは！"},
                                           {"Russian", "Привет!"}}) {
    Tap(The<InputDetector>(language));
    EXPECT_EQ(The<MultiFontTextMesh>("Greeting").WrappedText(), greeting);
    // Covers every text in the scene, not the greeting alone, so a label left with a missing
    // character fails too.
    for (const auto* text : Scene::FindAll<MultiFontTextMesh>()) {
      for (const char32_t code : CodePoints(text->WrappedText()))
        EXPECT_TRUE(text->HasFontWithChar(code)) << text->text;
    }
  }
  // Russian comes last in the list above, so the caption is still in that language here.
  EXPECT_EQ(The<TextMesh>("Caption").text, "Выбери язык");
}

class PaintingExample : public ExamplesPlaythrough {
 protected:
  static constexpr Color32 kCoat{0x96, 0x57, 0x3a, 255};
  static constexpr Color32 kCream{255, 255, 255, 255};

  /// Jobs are flushed only when the camera draws, and so is the copy of the picture.
  PaintingExample() {
    Enter("painting");
    Flush();
  }

  void Flush() { game->Shot(); }

  /// Where the middle of a texel is seen. The picture, of 512 texels, lies flat on 4.2 units of the front.
  static Vec2 Seen(int x, int y) {
    // Texel 180 has its middle at 180.5 / 512 = 0.353 of the width, which lies 0.62 units left of
    // the picture's centre.
    const Vec2 local = ((Vec2(x, y) + 0.5F) / 512.F - 0.5F) * 4.2F;
    return Camera::Main()->WorldToViewportPoint(
        The<Painting3D>().Object().TransformPoint(Vec3(local, -0.4F)));
  }
  static Color32 Texel(int x, int y) {
    return The<Painting3D>().GetMaterial()->MainTexture()->Pixels().Pixel(x, y);
  }

  void Use(std::string_view button) { Tap(The<InputDetector>(button)); }
  void Stroke(Vec2 from, Vec2 to) {
    Swipe(from, to);
    Flush();
    game->RunFrame();
  }
};

TEST_F(PaintingExample, AStrokeIsPaintedRestoredAndCutOut) {
  const auto stroke = [this] { Stroke(Seen(180, 90), Seen(330, 90)); };
  Use("Cream");
  stroke();
  EXPECT_EQ(Texel(180, 90), kCream);
  EXPECT_EQ(Texel(255, 104), kCream);
  EXPECT_EQ(Texel(255, 110), kCoat);  // the brush covers the rows 70 to 109
  EXPECT_EQ(Texel(255, 69), kCoat);
  // The brush reaches 20 texels back from the start at 180, so column 160 is the last one painted.
  EXPECT_EQ(Texel(159, 90), kCoat);

  Use("Restore");
  stroke();
  EXPECT_EQ(Texel(255, 104), kCoat);

  Use("Rainbow");
  // A stroke from a point to itself still presses for the default 0.3 seconds of Swipe, time
  // enough for the colour to move on.
  Stroke(Seen(255, 90), Seen(255, 90));
  EXPECT_NE(Texel(255, 90), kCoat);
  EXPECT_EQ(Texel(255, 90).b, 0);  // a third of a second leads from red to green

  Use("CutOut");
  Use("Threshold");
  EXPECT_EQ(The<TextMesh>("Threshold").text, "Cutout treshold: 70");
  EXPECT_EQ(The<TextMesh>("CutOut").color.a, 1);
  stroke();
  // Cutting out changes only the alpha, to the threshold. Column 300 is checked because the
  // rainbow dab around 255 does not reach it, so the coat's own colour is still there.
  EXPECT_EQ(Texel(300, 90), (Color32{kCoat.r, kCoat.g, kCoat.b, 70}));
  int cut = 0;
  // The index runs row by row: 513 is column 1 of row 1.
  for (int i = 0; i < 512 * 512; ++i) cut += Texel(i % 512, i / 512).a == 70;
  game->Wait(0.5F);  // with no flush, in which the last one must not count again
  EXPECT_EQ(The<TextMesh>("Counter").text, std::to_string(cut));

  for (int i = 0; i < 3; ++i) Use("Threshold");
  EXPECT_EQ(The<Painting3D>().cutoutTreshold, 0);
}

TEST_F(PaintingExample, AStrokeThatLeavesTheLollyDrawsNoLineAcrossTheGap) {
  Use("Cream");
  game->Down(Seen(150, 90));
  game->Move({0.02F, 0.5F}, 0);
  game->Move(Seen(360, 90), 0);
  game->Up();
  Flush();
  EXPECT_EQ(Texel(150, 90), kCream);
  // Dabs of 20 texels around 150 and 360 end well short of 255, so only a line joining the two
  // could colour it.
  EXPECT_EQ(Texel(255, 90), kCoat);
  EXPECT_EQ(Texel(360, 90), kCream);
}

TEST_F(PaintingExample, ImagesAreStampedAndCutWithFromTheirCorner) {
  const Color32 star = The<LineDrawing>().drawingImage->Pixels().Pixel(36, 36);
  Use("Sticker");
  Stroke(Seen(150, 60), Seen(150, 60));
  // The touch marks the image's corner: its pixel (36, 36) lands on 150 + 36 and 60 + 36.
  EXPECT_EQ(Texel(186, 96), star);
  EXPECT_EQ(Texel(150, 60), kCoat);
  Use("Stencil");
  Stroke(Seen(300, 60), Seen(300, 60));
  EXPECT_EQ(Texel(336, 96), kCoat);
  // The stencil clears the touched corner but keeps the coat at offset (36, 36); column 299 is
  // just outside the image.
  EXPECT_EQ(Texel(300, 60).a, 0);
  EXPECT_EQ(Texel(299, 60), kCoat);
}

TEST_F(PaintingExample, PaintingForKeepsHasNoRestoreButton) {
  Use("ForKeeps");
  game->Wait(0.2F);
  EXPECT_EQ(Levels::ActiveName(), "paintingforkeeps");
  EXPECT_FALSE(Scene::FindObject("Restore"));
  EXPECT_FALSE(The<Painting3D>().enableRestoring);
}

class GameLevelAtlases : public PlaythroughTest, public testing::WithParamInterface<const char*> {};

TEST_P(GameLevelAtlases, EverySpriteHasItsAtlas) {
  Open(GetParam());
  game->Wait(7);
  for (const auto* renderer : Scene::FindAll<SpriteRenderer>()) {
    // A renderer with no sprite at all passes; only a sprite without an atlas fails, named by its
    // path.
    EXPECT_TRUE(!renderer->sprite || renderer->sprite->Atlas()) << renderer->Object().Path();
  }
}

INSTANTIATE_TEST_SUITE_P(, GameLevelAtlases,
                         testing::Values("KivoStarter", "start", "icecreamlevel", "kitchenlevel"));

}  // namespace
