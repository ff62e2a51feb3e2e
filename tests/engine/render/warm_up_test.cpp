#include "engine/io/resources.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/scene/levels.h"
#include "render_test.h"

namespace {

/// A shader of its own, so that nothing else has built it.
constexpr auto kHiddenShader = R"(#include "shader/include/mesh"
#ifdef FRAGMENT
void main() { fragColor = BaseColor(); }
#endif
)";

}  // namespace

class WarmUpTest : public RenderTest {
 protected:
  void DrawFrame() { engine.RunFrame(kFrame, Engine::Drawing::Draw); }
};

TEST_F(WarmUpTest, ALoadBuildsWhatTheSceneMayDrawWithoutShowingItOrDecodingItsPictures) {
  resources.Write("shader/hidden.shader", kHiddenShader);
  resources.Write("late.png", FourColors().EncodePng());
  resources.Write("late.texture.json", R"({"decodeWhenDrawn": true})");
  Place(R"([
    {"name": "Shown", "scale": 2,
     "components": {"MeshRenderer": {"mesh": "quad", "material": {"shader": "shader/unlit", "_Color": "#ff0000"}}}},
    {"name": "Hidden", "active": false, "components": {"MeshRenderer": {"mesh": "quad",
     "material": {"shader": "shader/hidden", "_MainTex": "four", "_Outline": 0.1}}}},
    {"name": "Late", "active": false, "components": {"MeshRenderer": {"mesh": "quad",
     "material": {"shader": "shader/unlit", "_MainTex": "late"}}}}])");
  const auto shader = Resources::Require<Shader>("shader/hidden");
  constexpr uint32_t kWithTexture = 1;

  DrawFrame();
  EXPECT_FALSE(shader->HasProgram(kWithTexture, false)) << "a frame alone builds only what shows";

  Levels::Load("empty", LoadMode::Additive);
  DrawFrame();
  EXPECT_TRUE(shader->HasProgram(kWithTexture, false));
  EXPECT_TRUE(shader->HasProgram(kWithTexture, true)) << "and the outline's";
  EXPECT_TRUE(Resources::Require<Texture>("late")->WaitsToBeDecoded());
  EXPECT_EQ(Rendering::Capture().Pixel(kSide / 2, kSide / 2), kRedPixel) << "nothing of it shows";
}

TEST_F(WarmUpTest, TexturesSampledAlikeShareAStandInOfAFewPixels) {
  const auto standIn = [](int width, int height, PixelFormat format = PixelFormat::Rgba,
                          const TextureOptions& options = {}) {
    return Texture(Image(width, height, format), options).StandIn();
  };
  const auto square = standIn(256, 256);
  EXPECT_LE(square->Width() * square->Height(), 16);
  EXPECT_EQ(standIn(64, 2), square) << "both sides are powers of two";
  EXPECT_EQ(square->StandIn(), square);
  EXPECT_EQ(standIn(100, 60), standIn(3, 5));

  EXPECT_NE(standIn(256, 100), square);
  EXPECT_NE(standIn(100, 256), square);
  EXPECT_NE(standIn(256, 256, PixelFormat::Rgb), square);
  EXPECT_NE(standIn(256, 256, PixelFormat::Alpha), square);
  EXPECT_NE(standIn(256, 256, PixelFormat::Rgba, {.mipmaps = true}), square);
  EXPECT_NE(standIn(256, 256, PixelFormat::Rgba, {.wrap = TextureWrap::Repeat}), square);
  EXPECT_NE(standIn(256, 256, PixelFormat::Rgba, {.filter = TextureFilter::Nearest}), square);
}
