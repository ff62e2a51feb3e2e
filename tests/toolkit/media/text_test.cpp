/*
 * Checks the text mesh that mixes several fonts and the table that translates snippets. The text
 * tests set fields on one placed component, commit it and read the vertices, where every character
 * of the text owns four in a row. The language tests write small files, load a language and look
 * up keys in the result.
 */
#include "engine/render/mesh_renderer.h"
#include "engine/render/text_mesh.h"
#include "support/engine_test.h"
#include "toolkit/media/media_types.h"
#include "toolkit/media/text/language_manager.h"
#include "toolkit/media/text/multi_font_text_mesh.h"
#include "toolkit/media/text/pixel_cameras.h"

namespace {

using testing::ElementsAre;

/// Every character is one unit square and wide; lines are two apart.
class MultiFontTextTest : public EngineTest {
 protected:
  // The null font is dropped, so fonts[0] is the one with line height 2 and fonts[1] the one with
  // 9. Both have "a", which shows which of them wins.
  MultiFontTextTest() {
    RegisterMediaTypes();
    Place(R"([{"name": "Text", "components": {"MultiFontTextMesh": {"fonts": [null,
      {"lineHeight": 2, "glyphs": {"a": {"rect": [0, 0, 1, 1], "advance": 1}, " ": {"advance": 1}}},
      {"lineHeight": 9, "glyphs": {"a": {"advance": 9}, "\n": {"advance": 0},
                                   "€": {"rect": [0, 0, 1, 1], "advance": 1, "flipped": true}}}]}}}])");
  }

  static MultiFontTextMesh& Text() { return At<MultiFontTextMesh>("Text"); }
  static const Mesh& Show(std::string text) {
    Text().text = std::move(text);
    Text().Commit();
    return *At<MeshRenderer>("Text").mesh;
  }
};

TEST_F(MultiFontTextTest, EachCharacterComesFromTheFirstFontThatHasIt) {
  Text().useGradient = true;
  Text().color2 = kBlack;
  const Mesh& mesh = Show("a?€");
  // Each font has its own submesh. The "?" is in neither font: it keeps its vertices 4 to 7 but
  // has no triangles and no width, so the third character starts at vertex 8 and at x = 1.
  EXPECT_THAT(mesh.SubMeshes(), ElementsAre(ElementsAre(0, 1, 3, 2, 0, 3), ElementsAre(8, 9, 11, 10, 8, 11)));
  EXPECT_EQ(At<MeshRenderer>("Text").Materials().at(1), Text().fonts[1]->material);
  const auto vertices = mesh.Vertices();
  EXPECT_EQ(vertices[8].position, Vec3(1, 1, 0));
  EXPECT_EQ(vertices[11].position, Vec3(2, 0, 0));
  EXPECT_EQ(vertices[0].uv, Vec2(0, 1));
  // A flipped glyph has other texture corners: its top left vertex gets (1, 0) where the plain "a"
  // has (0, 1).
  EXPECT_EQ(vertices[8].uv, Vec2(1, 0));
  // Vertices run top left, top right, bottom left, bottom right, so the gradient turns from colour
  // to color2 between 9 and 10.
  EXPECT_EQ(vertices[9].color, kWhite);
  EXPECT_EQ(vertices[10].color, kBlack);
}

TEST_F(MultiFontTextTest, AnchorsPlaceEachLineByItself) {
  // The lines are 2 and 1 wide, so centring starts them at -1 and -0.5, and right alignment at -2
  // and -1.
  for (const auto& [anchor, first, last] : {std::tuple(TextAnchor::UpperLeft, Vec2(0, -1), Vec2(0, -3)),
                                            {TextAnchor::MiddleCenter, {-1, 1}, {-0.5F, -1}},
                                            {TextAnchor::LowerRight, {-2, 3}, {-1, 1}}}) {
    Text().anchor = anchor;
    const auto vertices = Show("aa\na").Vertices();
    EXPECT_EQ(Vec2(vertices[0].position), first);
    // The line break holds a place among the vertices, so the fourth character starts at 12,
    // though the total below does not count it.
    EXPECT_EQ(Vec2(vertices[12].position), last);
  }
  EXPECT_EQ(Text().NumTotalCharacters(), 3);
}

TEST_F(MultiFontTextTest, OverflowRunsIntoTheNextLine) {
  Text().wordWrap = true;
  Text().wrapDistance = 5;
  // "aa aa" is exactly 5 wide and already breaks. A word too long for any line stays whole. Runs
  // of spaces shrink to one, and the "a" pushed out of the fourth text's first line joins the line
  // after it, while the blank line stays.
  for (const auto& [text, wrapped] : {std::pair("aa a", "aa a"),
                                      {"aa aa", "aa\naa"},
                                      {"aaaaaa a", "aaaaaa\na"},
                                      {" a  a  a \na\n\na", "a a\na a\n\na"},
                                      {"", ""}}) {
    Show(text);
    EXPECT_EQ(Text().WrappedText(), wrapped);
  }
}

TEST_F(MultiFontTextTest, NothingOfAnEarlierTextOrBeyondTheLimitRemains) {
  Show("aaaaaaaa");
  const Mesh& mesh = Show("a\n");
  // The break's corners collapse to the origin instead of keeping the place of the earlier text's
  // second character.
  EXPECT_EQ(mesh.Vertices()[5].position, Vec3(0));
  EXPECT_EQ(At<MeshRenderer>("Text").WorldBounds().Size().x, 1);

  // A negative limit counts as 0; each drawn character takes two triangles, hence six indices.
  for (const int limit : {2, 0, -3}) {
    Text().maxChars = limit;
    EXPECT_EQ(Show("aaaa").Triangles().size(), 6 * std::max(limit, 0));
    EXPECT_EQ(Text().NumDrawnCharacters(), std::max(limit, 0));
  }
  Text().maxChars = 4;
  Text().fonts = {nullptr};
  EXPECT_TRUE(Show("aaaa").Triangles().empty());
}

TEST_F(MultiFontTextTest, ThePixelPerfectScaleFollowsTheCamerasAndKeepsItsSigns) {
  const auto scaleAfter = [](Vec3 before) {
    Text().scale = before;
    Text().MakePixelPerfect();
    return Text().scale;
  };
  // Without a camera the size is 1. Signs are kept, and 0 counts as positive.
  EXPECT_EQ(scaleAfter({-3, 0, 3}), Vec3(-1, 1, 1));
  Place(
      R"([{"name": "Eye", "tag": "MainCamera", "position": [0, 0, -7], "components": {"Camera": {"fieldOfView": 90}}}])");
  // Half the view's height at distance 7 is 7 * tan(45°) = 7.
  EXPECT_NEAR(scaleAfter(Vec3(1)).x, 7, 1e-4);
  At("Eye").Add<SpriteCamera>();
  // With a sprite camera the font's density decides, until a helper on the camera overrides it
  // with its own.
  Text().fonts[0]->pixelsPerUnit = 40;
  EXPECT_EQ(scaleAfter(Vec3(1)).x, 40);
  At("Eye").Add<PixelPerfectHelper>().pixelsPerUnit = 30;
  EXPECT_NEAR(scaleAfter(Vec3(1)).x, 30, 1e-4);
}

class LanguageTableTest : public EngineTest {
 public:
  // Public because a test derived from this class could not form &LanguageTableTest::Count for a
  // protected member.
  void Count() { ++loads; }

 protected:
  LanguageTableTest() {
    RegisterMediaTypes();
    // Keys and values alternate between commas, and "|" stands for a comma within a value. Line
    // breaks are stripped from keys but kept in values, as "padded" shows.
    resources.Write("language/English.txt", "colors,red|green,\r\nname,lost,\npadded, a\n");
    resources.Write("language/Dutch.txt", "colors,rood,");
    resources.Write("language/languages.txt", "name,Tumbo,odd");
  }

  int loads = 0;
};

TEST_F(LanguageTableTest, PairsRunOnThroughBothFiles) {
  LanguageManager::Load("English");
  EXPECT_EQ(LanguageManager::GetSnippet("colors"), "red,green");
  // The shared file is read after the language's own, so its "Tumbo" replaces "lost".
  EXPECT_EQ(LanguageManager::GetSnippet("name"), "Tumbo");
  EXPECT_EQ(LanguageManager::GetSnippet("padded"), " a\n");
  EXPECT_EQ(LanguageManager::GetSnippet("odd"), "");
  LanguageManager::Load("Dutch");
  // Dutch ends in a comma, which leaves an empty key that takes "name" as its value. The pairs
  // shift by one, so "Tumbo" becomes a key.
  EXPECT_EQ(LanguageManager::GetSnippet("Tumbo"), "odd");
  EXPECT_EQ(LanguageManager::GetSnippet("padded"), "");
}

TEST_F(LanguageTableTest, SnippetsAndListenersHearOfEachNewLanguageOnce) {
  Place(R"([{"name": "Label", "components": {"TextMesh": {"text": "colors"}, "LanguageSnippet": {}}}])");
  RunFrames();
  // Before any language is loaded the label shows nothing, not its key.
  EXPECT_EQ(At<TextMesh>("Label").text, "");
  for (int i = 0; i < 2; ++i)
    LanguageManager::AddListener<LanguageTableTest>(this, &LanguageTableTest::Count);
  // Subscribing twice and loading twice must still give one call. No Afrikaans file exists, so the
  // English texts serve, under the name that was asked for.
  for (int i = 0; i < 2; ++i) LanguageManager::Load("Afrikaans");
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(At<TextMesh>("Label").text, "red,green");
  EXPECT_EQ(LanguageManager::GetLoadedLanguage(), "Afrikaans");
}

}  // namespace
