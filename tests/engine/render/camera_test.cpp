/*
 * Checks cameras by their conversions between world and screen and by the pixels and callbacks of
 * drawn frames. Most tests place objects beside the fixture's camera "Eye", draw, and compare
 * single pixels with flat colours, so a wrong order, clear or mask shows up as another colour.
 * Render counts come from OnPostRender and tell whether a camera drew at all. A Seen or Draw call
 * is one frame, which matters where the counts are exact.
 */
#include "engine/render/camera.h"

#include <map>
#include <string>

#include "engine/render/overlay.h"
#include "engine/render/render_texture.h"
#include "render_test.h"

using CameraTest = RenderTest;

TEST_F(CameraTest, ConvertsPointsWithZAsDistanceAlongItsAxis) {
  Screen::Resize(100, 200);
  Place(R"([{"name": "Side", "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": 7,
             "components": {"Camera": {"fieldOfView": 90, "orthographicSize": 4, "nearClip": 1}}}])");
  Camera& camera = At<Camera>("Side");
  // The screen is half as wide as it is high. At a distance of 4 a view of 90 degrees reaches 4 up
  // and 2 sideways, just as an orthographic size of 4 does, so both projections must put this
  // point in the same corner. The scale of 7 must not count.
  const Vec3 topRight(5, 6, 1);  // 4 ahead, 4 up and 2 to the camera's right

  for (const bool orthographic : {false, true}) {
    camera.orthographic = orthographic;
    EXPECT_THAT(camera.WorldToScreenPoint(topRight), IsNear(Vec3(100, 200, 4), 1e-3));
    EXPECT_THAT(camera.ViewportToWorldPoint({1, 1, 4}), IsNear(topRight, 1e-3));
    const Ray ray = camera.ScreenPointToRay({100, 200});
    // The camera looks along +x from x = 1, and rays start on the near plane, 1 further on.
    EXPECT_NEAR(ray.origin.x, 2, 1e-3);
    EXPECT_THAT(ray.At(glm::distance(ray.origin, topRight)), IsNear(topRight, 1e-3));
  }
}

TEST_F(CameraTest, DrawsThingsWhereItSaysTheyAre) {
  Place(
      R"([{"name": "Tilted", "position": [-2, 3, -4], "rotation": [25, 30, 10], "components": {"Camera": {"depth": 1}}},
            {"position": [1.5, 1, 0], "scale": 0.4,
             "components": {"MeshRenderer": {"mesh": "cube", "material": {"shader": "shader/unlit"}}}}])");
  const Vec3 point = At<Camera>("Tilted").WorldToScreenPoint({1.5F, 1, 0});
  const Image frame = Draw();
  EXPECT_EQ(frame.Pixel(int(point.x), int(point.y)), kWhitePixel);
  // The mirrored place has to be empty, which catches a picture that is flipped from left to
  // right.
  EXPECT_EQ(frame.Pixel(kSide - int(point.x), int(point.y)), kBlackPixel);
}

TEST_F(CameraTest, LaterCamerasDrawTheirOwnLayersOnTop) {
  Place(R"([{"name": "Top", "position": [0, 0, -10], "components": {"Camera":
               {"depth": 1, "clear": "Depth", "cullingMask": ["ui"], "orthographic": true, "orthographicSize": 1}}},
            {"scale": 2, "components": {"MeshRenderer":
               {"mesh": "quad", "color": "#ff0000", "material": {"shader": "shader/unlit"}}}},
            {"layer": "ui", "position": [0, 0, 5], "components": {"MeshRenderer":
               {"mesh": "quad", "color": "#00ff00", "material": {"shader": "shader/unlit"}}}}])");
  Camera& top = At<Camera>("Top");
  // The green quad lies behind the red one, at z = 5 against 0, and shows only because Top clears
  // the depth first. It reaches 0.5 to each side, so red is left at 0.8.
  EXPECT_EQ(Seen(0, 0), kGreenPixel);
  EXPECT_EQ(Seen(0.8F, 0), kRedPixel);
  // Without that clear, the depth left by the first camera hides green behind red.
  top.clear = ClearMode::Nothing;
  EXPECT_EQ(Seen(0, 0), kRedPixel);
  top.clear = ClearMode::Color;
  EXPECT_EQ(Seen(0.8F, 0), kBlackPixel);
  // Drawn first now, Top is wiped by the other camera's own clear.
  top.depth = -1;
  EXPECT_EQ(Seen(0.8F, 0), kRedPixel);

  EXPECT_EQ(Camera::Main(), &At<Camera>("Eye"));
  At("Eye").SetActive(false);
  // Top is still active here, yet it does not step in as the main camera.
  EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(CameraTest, RendersOnDemandIntoATargetThatAMaterialShows) {
  resources.Write("baked.target.json", R"({"size": [8, 4], "multisampled": true})");
  Place(R"([{"name": "Baker", "components": {"Camera":
               {"enabled": false, "cullingMask": [], "backgroundColor": "#00ff0080", "targetTexture": "baked"}}},
            {"components": {"SpriteRenderer": {"sprite": "baked", "size": 1}}}])");
  Camera& baker = At<Camera>("Baker");
  int renders = 0;
  baker.OnPostRender.Subscribe(this, [&] { ++renders; });
  // A disabled camera does not draw with the frame, so its target is still empty and the sprite
  // shows black.
  EXPECT_EQ(Seen(0, 0), kBlackPixel);

  baker.Render();
  // The target holds green with an alpha of 128, and blending that over black halves the green.
  // The target itself, read below, keeps the full 255 beside its alpha.
  EXPECT_THAT(Seen(0, 0), IsAbout(0, 128, 0));
  EXPECT_EQ(baker.targetTexture->ReadPixels().Pixel(7, 3), (Color32{0, 255, 0, 128}));
  EXPECT_EQ(renders, 1);
}

TEST_F(CameraTest, TheOverlayCoversEveryCameraWithinItsClip) {
  At<Camera>("Eye").backgroundColor = {0, 0, 1, 1};
  Rendering::OnOverlay.Subscribe(this, [](Overlay& overlay) {
    overlay.SetClip(Rect{0, 0, 30, 100});
    overlay.DrawRect({10, 10, 80, 20}, nullptr, {1, 0, 0, 0.5F});
  });
  Draw();  // neither the clip nor the paint may reach the next frame
  const Image frame = Draw();
  // Inside both clip and rectangle, half red over blue gives 128 of each. The next two points lie
  // outside the clip (x = 40) and outside the rectangle (y = 80).
  EXPECT_THAT(frame.Pixel(20, 20), IsAbout(128, 0, 128));
  EXPECT_EQ(frame.Pixel(40, 20), kBluePixel);
  EXPECT_EQ(frame.Pixel(20, 80), kBluePixel);
}

TEST_F(CameraTest, UnderACoverACameraDrawsOnlyInTheFrameAfterItAppears) {
  resources.Write("baked.target.json", R"({"size": [8, 4]})");
  Place(R"([{"name": "Cover", "components": {"Camera": {"depth": 5, "clear": "Depth", "cullingMask": []}}},
            {"name": "Baker", "components": {"Camera": {"depth": -1, "cullingMask": [], "targetTexture": "baked"}}},
            {"scale": 2, "components": {"MeshRenderer":
               {"mesh": "quad", "color": "#ff0000", "material": {"shader": "shader/unlit"}}}}])");
  std::map<std::string, int> draws;
  const auto count = [&](const std::string& name) {
    // The name is copied into the callback because the string passed to count is a temporary that
    // is gone when the call returns.
    At<Camera>(name).OnPostRender.Subscribe(this, [&draws, name] { ++draws[name]; });
  };
  for (const char* name : {"Eye", "Cover", "Baker"}) count(name);
  EXPECT_EQ(Seen(0, 0), kRedPixel);

  Rendering::Cover(5);
  // The screen is still wiped where the camera that would wipe it is hidden.
  EXPECT_EQ(Seen(0, 0), kBlackPixel);
  // A camera below the cover is skipped in the first covered frame, drawn in the second and
  // skipped from then on. The late camera goes through the same steps below, as 0, 1, 1.
  EXPECT_EQ(draws["Eye"], 1);
  Draw();
  EXPECT_EQ(draws["Eye"], 2);

  Place(R"([{"name": "Late", "components": {"Camera": {"depth": 2, "clear": "Depth"}}}])");
  count("Late");
  for (const int late : {0, 1, 1}) {
    Draw();
    EXPECT_EQ(draws["Late"], late);
  }
  EXPECT_EQ(draws["Eye"], 2);
  EXPECT_EQ(draws["Cover"], 6);
  // Six frames so far. The baker's depth is below the cover as well, but it draws into a texture
  // and not to the screen, so it never pauses.
  EXPECT_EQ(draws["Baker"], 6);

  Rendering::Uncover();
  EXPECT_EQ(Seen(0, 0), kRedPixel);
  EXPECT_EQ(draws["Eye"], 3);
  EXPECT_EQ(draws["Late"], 2);
}
