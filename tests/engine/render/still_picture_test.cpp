/*
 * Checks on real frames that drawing still things from a kept picture gives the same pixels as
 * drawing them afresh. DrawWithTheBoxMoving runs the scene until the picture is in use, a test may
 * then change something, and FreshDraw renders the same scene through a new camera that has no
 * picture to fall back on. The two frames must match in every pixel. The count of triangles sent
 * shows that a picture was really used, as equal frames alone would not.
 */
#include <functional>

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "render_test.h"

namespace {

// Both images need the same size, since the loops go by the first one.
int DifferingPixels(const Image& one, const Image& other) {
  int count = 0;
  for (int y = 0; y < one.Height(); ++y) {
    for (int x = 0; x < one.Width(); ++x) count += one.Pixel(x, y) != other.Pixel(x, y);
  }
  return count;
}

/// A ball, a wall behind it and a glass in front keep still while a box moves between them.
class StillPictureTest : public RenderTest {
 protected:
  StillPictureTest() {
    Place(R"([
      {"name": "Ball", "position": [-0.4, 0, 0],
       "components": {"MeshRenderer": {"mesh": "sphere", "material": {"_Color": "#c8c8c8", "_Outline": 0.05}}}},
      {"name": "Wall", "position": [0, 0, 2], "scale": [3, 3, 1],
       "components": {"MeshRenderer": {"mesh": "quad", "material": {"shader": "shader/unlit", "_Color": "#3050a0"}}}},
      {"name": "Box", "scale": [0.5, 0.5, 0.5],
       "components": {"MeshRenderer": {"mesh": "cube", "material": {"_Color": "#ff8f7a", "_Outline": 0.02}}}},
      {"name": "Glass", "position": [0.3, 0.3, -1],
       "components": {"MeshRenderer": {"mesh": "quad", "material": {"shader": "shader/sprite", "_Color": "#ffffff80"}}}}
    ])");
    texture->SetName("painted");
    At<MeshRenderer>("Ball").OwnMaterial().SetMainTexture(texture);
  }

  /// Draws frames in which only the box moves, long enough for the rest to be pictured, and returns the
  /// triangles set up in the first frame and in the last.
  std::pair<size_t, size_t> DrawWithTheBoxMoving() {
    std::pair<size_t, size_t> triangles;
    for (int frame = 0; frame < 16; ++frame) {
      // The box goes from -0.8 to 0.7 in steps of 0.1, so it never has the same look twice and
      // stays out of the picture.
      At("Box").SetPosition({-0.8F + 0.1F * frame, 0.1F, 0.2F});
      Draw();
      (frame == 0 ? triangles.first : triangles.second) = Rendering::TrianglesSent();
    }
    return triangles;
  }

  /// The frame as a camera that has pictured nothing draws it.
  Image FreshDraw() {
    Camera& eye = At<Camera>("Eye");
    // Cameras used before stay in the scene switched off, so each needs a name of its own for At
    // to find the right one.
    const std::string name = fmt::format("Fresh{}", ++fresh);
    Place(fmt::format(R"([{{"name": "{}", "position": [0, 0, -10], "components": {{"Camera": {{}}}}}}])",
                      name));
    Camera& camera = At<Camera>(name);
    camera.orthographic = true;
    camera.orthographicSize = 1;
    camera.clear = eye.clear;
    camera.backgroundColor = eye.backgroundColor;
    // Only one of the two may draw, or the other would go over its frame. The eye keeps its
    // picture meanwhile and is switched on again for the draws that follow.
    eye.SetEnabled(false);
    Image frame = Draw();
    eye.SetEnabled(true);
    camera.SetEnabled(false);
    return frame;
  }

  // Members are set before the constructor's body runs, so the texture is there when the ball is
  // given it. It is readable because a test changes its pixels later.
  std::shared_ptr<Texture> texture = std::make_shared<Texture>(
      FourColors(), TextureOptions{.filter = TextureFilter::Nearest, .readable = true});
  int fresh = 0;
};

TEST_F(StillPictureTest, APictureOfWhatKeepsStillLeavesTheFrameAsItWas) {
  const auto [first, last] = DrawWithTheBoxMoving();
  EXPECT_LT(last, first / 4) << "the ball and the wall come from a picture";
  EXPECT_EQ(DifferingPixels(Draw(), FreshDraw()), 0);
}

TEST_F(StillPictureTest, APictureOverWhatAnotherCameraDrewLeavesThatShowing) {
  // This camera draws no objects, only its background, and its lower depth puts it before the eye.
  Place(
      R"([{"name": "Sky", "components": {"Camera": {"depth": -1, "cullingMask": [], "backgroundColor": "#80c0ff"}}}])");
  At<Camera>("Eye").clear = ClearMode::Depth;
  // At its full scale the wall would cover the whole view. Now it ends at 0.5 and leaves the sky
  // to be seen at pixel (2, 2), about -0.95 each way.
  At("Wall").SetLocalScale({1, 1, 1});
  const auto [first, last] = DrawWithTheBoxMoving();
  EXPECT_LT(last, first / 4);
  const Image frame = Draw();
  EXPECT_EQ(frame.Pixel(2, 2), (Color32{0x80, 0xc0, 0xff, 0xff}));
  EXPECT_EQ(DifferingPixels(frame, FreshDraw()), 0);
}

TEST_F(StillPictureTest, AMaterialGivenAnothersSettingsShowsThem) {
  Material& own = At<MeshRenderer>("Ball").OwnMaterial();
  Material other = own;
  other.SetColor({1, 1, 0, 1});
  texture->Apply();  // now the newest change of both
  DrawWithTheBoxMoving();
  // Both materials have the texture's change as their newest one, so a check of that alone would
  // find nothing new here and go on showing the old colour.
  own = other;
  EXPECT_EQ(DifferingPixels(Draw(), FreshDraw()), 0);
}

TEST_F(StillPictureTest, AChangeToAStillThingShowsInTheNextFrame) {
  MeshRenderer& ball = At<MeshRenderer>("Ball");
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"its colour",
       [&] {
         ball.OwnMaterial().SetColor({1, 1, 0, 1});
       }},
      {"its mesh", [&] { ball.OwnMesh().EditVertices()[40].position *= 1.5F; }},
      {"its texture's pixels",
       [&] {
         texture->Pixels().SetPixel(0, 0, kWhitePixel);
         texture->Apply();
       }},
      {"its place",
       [&] {
         At("Ball").SetPosition({-0.3F, 0.1F, 0});
       }},
      {"its renderer's colour",
       [&] {
         ball.color = {0.5F, 1, 1, 1};
       }},
      {"its material's culling", [&] { ball.OwnMaterial().cull = CullMode::Front; }},
  };
  // The changes add up on the same ball, and each pass lets the scene settle into a picture again
  // before the next one.
  for (const auto& [name, change] : changes) {
    DrawWithTheBoxMoving();
    const Image before = Draw();
    change();
    const Image after = Draw();
    // A change that cannot be seen would pass the comparison below even with an outdated picture,
    // so it first has to alter the frame.
    EXPECT_GT(DifferingPixels(before, after), 0) << name;
    EXPECT_EQ(DifferingPixels(after, FreshDraw()), 0) << name;
  }
}

}  // namespace
