#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/io/resources.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/scene/levels.h"
#include "render_test.h"

namespace {

/// A shader of its own, whose programs no other shader has asked for.
constexpr auto kHiddenShader = R"(#include "shader/include/mesh"
#ifdef FRAGMENT
void main() { fragColor = BaseColor(); }
#endif
)";

}  // namespace

class WarmUpTest : public RenderTest {
 protected:
  // The warm-up shows its results after a load and a drawn frame, so the tests call this after
  // Levels::Load and before they look at any program.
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
  // The variant of a material with a main texture. Materials with a colour alone use variant 0, as
  // the tests below do.
  constexpr uint32_t kWithTexture = 1;

  // Without this check the one after the load would prove little, since the program might have
  // been there from the first frame.
  DrawFrame();
  EXPECT_FALSE(shader->HasProgram(kWithTexture)) << "a frame alone builds only what shows";

  Levels::Load("empty", LoadMode::Additive);
  DrawFrame();
  EXPECT_TRUE(shader->HasProgram(kWithTexture));
  // The material of this picture takes part in the warm-up, yet the picture itself must stay
  // undecoded until something draws it.
  EXPECT_TRUE(Resources::Require<Texture>("late")->WaitsToBeDecoded());
  // All three quads lie at the same place, so a hidden one drawn by the warm-up would cover the
  // red one in the middle.
  EXPECT_EQ(Rendering::Capture().Pixel(kSide / 2, kSide / 2), kRedPixel) << "nothing of it shows";
}

TEST_F(WarmUpTest, ALoadLetsGoOfTheProgramsThatNothingMayDrawAnyMore) {
  resources.Write("shader/left_behind.shader", kHiddenShader);
  resources.Write("shader/from_outside.shader", kHiddenShader);
  Place(R"([{"name": "Hidden", "active": false, "components": {"MeshRenderer": {"mesh": "quad",
            "material": {"shader": "shader/left_behind"}}}}])");
  const auto leftBehind = Resources::Require<Shader>("shader/left_behind");
  const auto fromOutside = Resources::Require<Shader>("shader/from_outside");
  const auto load = [this] {
    Levels::Load("empty", LoadMode::Additive);
    DrawFrame();
  };
  load();
  // Builds the program by drawing into a texture, with no object in the scene that uses the
  // material.
  RenderTexture(4, 4).Fill(Material("shader/from_outside"));
  ASSERT_TRUE(leftBehind->HasProgram(0));
  ASSERT_TRUE(fromOutside->HasProgram(0));

  // The second load has to keep the program of an inactive object, since that object may be turned
  // on at any time.
  load();
  EXPECT_TRUE(leftBehind->HasProgram(0)) << "the scene may still draw it";

  At("Hidden").Destroy();
  // An object marked by Destroy lives until the end of the frame, so without this frame the load
  // would still find its material in the scene.
  DrawFrame();
  load();
  EXPECT_FALSE(leftBehind->HasProgram(0));
  EXPECT_TRUE(fromOutside->HasProgram(0)) << "no warm-up foresees what is drawn outside the scene";
}

TEST_F(WarmUpTest, AProgramLetGoAndBuiltAgainDrawsAsBefore) {
  // The second time, a driver that gives programs back as binaries builds it from the first one's.
  resources.Write("shader/again.shader", kHiddenShader);
  const auto* const scene = R"([{"name": "Quad", "scale": 2, "components": {"MeshRenderer": {"mesh": "quad",
      "material": {"shader": "shader/again", "_Color": "#ff0000"}}}}])";
  const auto shader = Resources::Require<Shader>("shader/again");
  const auto load = [this] {
    Levels::Load("empty", LoadMode::Additive);
    DrawFrame();
  };
  Place(scene);
  load();
  ASSERT_EQ(Rendering::Capture().Pixel(kSide / 2, kSide / 2), kRedPixel);

  At("Quad").Destroy();
  DrawFrame();
  load();
  // Makes sure that the program is really gone, or the second half would test the first build once
  // more.
  ASSERT_FALSE(shader->HasProgram(0));

  Place(scene);
  load();
  EXPECT_TRUE(shader->HasProgram(0));
  EXPECT_EQ(Rendering::Capture().Pixel(kSide / 2, kSide / 2), kRedPixel);
}

TEST_F(WarmUpTest, ShadersOfTheSameCodeShareAProgramForAsLongAsEitherMayDrawWithIt) {
  resources.Write("shader/plain.shader", kHiddenShader);
  // The added comment and settings make this source differ as text while the code that gets
  // compiled stays the same. The third shader halves its colour and so needs a program of its own.
  resources.Write(
      "shader/alike.shader",
      std::string(
          "// The same code, with settings of its own.\n#pragma defaults {\"blend\": \"Alpha\"}\n\n") +
          kHiddenShader);
  resources.Write("shader/other.shader", R"(#include "shader/include/mesh"
#ifdef FRAGMENT
void main() { fragColor = BaseColor() * 0.5; }
#endif
)");
  // All three objects are inactive, so no ordinary frame draws them and their programs come from
  // the load.
  Place(R"([
    {"name": "Plain", "active": false, "components": {"MeshRenderer": {"mesh": "quad",
     "material": {"shader": "shader/plain"}}}},
    {"name": "Alike", "active": false, "components": {"MeshRenderer": {"mesh": "quad",
     "material": {"shader": "shader/alike", "_Color": "#00ff00"}}}},
    {"name": "Other", "active": false, "components": {"MeshRenderer": {"mesh": "quad",
     "material": {"shader": "shader/other"}}}}])");
  const auto load = [this] {
    Levels::Load("empty", LoadMode::Additive);
    DrawFrame();
  };
  load();
  // Equal ids mean that two shaders hold the very same program, not just two that draw alike.
  const auto id = [](std::string_view shader) {
    return Resources::Require<Shader>(shader)->Program(0).program.Id();
  };
  EXPECT_EQ(id("shader/plain"), id("shader/alike"));
  EXPECT_NE(id("shader/plain"), id("shader/other"));

  At("Plain").Destroy();
  DrawFrame();
  load();
  // The shader gives up its own hold on the program, although the program itself lives on through
  // the other shader.
  EXPECT_FALSE(Resources::Require<Shader>("shader/plain")->HasProgram(0));
  // Drawing with the remaining shader shows that the shared program was not deleted along with the
  // first user.
  At("Alike").SetActive(true);
  EXPECT_EQ(Seen(0, 0), kGreenPixel) << "the program outlives one of the two";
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
  EXPECT_NE(standIn(256, 256, PixelFormat::Rgba, {.compressed = true}), square);
}

TEST_F(WarmUpTest, MaterialsThatADriverDrawsWithTheSameCodeAreOneKind) {
  const auto texture = [](int width, int height, const TextureOptions& options = {}) {
    return std::make_shared<Texture>(Image(width, height, PixelFormat::Rgba), options);
  };
  // Makes the same textured material on each call and applies at most one change, so a different
  // kind can be blamed on that change alone.
  const auto material = [&](const std::function<void(Material&)>& change = {}) {
    Material made("shader/unlit");
    made.SetMainTexture(texture(64, 64));
    if (change) change(made);
    return made;
  };
  const DrawCall call;
  const Material::Kind kind = material().KindOf(call);

  // Another size with sides that are powers of two, or another colour, alters no code and must
  // leave the kind as it is.
  EXPECT_EQ(material([&](Material& m) { m.SetMainTexture(texture(32, 8)); }).KindOf(call), kind);
  EXPECT_EQ(material([](Material& m) { m.SetColor(kBlack); }).KindOf(call), kind);

  // Each case is named so that a failure tells which property the kind has missed. Taking the main
  // texture away changes the variant.
  const std::pair<const char*, std::function<void(Material&)>> kCases[] = {
      {"blending", [](Material& m) { m.SetBlend(BlendMode::Alpha); }},
      {"culling", [](Material& m) { m.cull = CullMode::None; }},
      {"depth test", [](Material& m) { m.depthTest = false; }},
      {"depth writing", [](Material& m) { m.depthWrite = false; }},
      {"wrap", [](Material& m) { m.wrap = TextureWrap::Repeat; }},
      {"outline", [](Material& m) { m.SetFloat("_Outline", 0.1F); }},
      {"variant", [](Material& m) { m.SetMainTexture(nullptr); }},
      {"texture's kind", [&](Material& m) { m.SetMainTexture(texture(64, 64, {.mipmaps = true})); }},
  };
  for (const auto& [name, change] : kCases) EXPECT_NE(material(change).KindOf(call), kind) << name;
  EXPECT_NE(Material("shader/sprite").KindOf(call), Material("shader/unlit").KindOf(call)) << "shader";
  // Held in a variable because the call takes a bare pointer. At 100 by 60 it differs in kind from
  // the material's own 64 by 64, so the call's texture must count.
  const auto other = texture(100, 60);
  EXPECT_NE(material().KindOf({.texture = other.get()}), kind) << "the call's texture";
}

// The sanitizer's heap is not the C library's.
#ifndef __SANITIZE_ADDRESS__
namespace {

// Reads the second number of statm, the resident pages, and multiplies it by the page size. Both
// numbers stay 0 if the file can't be read.
size_t ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  size_t pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * sysconf(_SC_PAGESIZE);
}

}  // namespace

TEST_F(WarmUpTest, ALoadHandsBackThePagesThatItsLoadingFreed) {
  // Freed below a block still held, they lie within the heap, with every page touched.
  constexpr size_t kBlock = 64 << 10;
  constexpr size_t kPassing = 32 << 20;
  std::vector<void*> passing;
  for (size_t size = 0; size < kPassing; size += kBlock) {
    passing.push_back(std::malloc(kBlock));
    std::memset(passing.back(), 1, kBlock);
  }
  void* held = std::malloc(kBlock);
  asm volatile("" : : "r"(held) : "memory");  // so that no allocation is left out
  for (void* block : passing) std::free(block);

  // Runs one frame before measuring, so that memory a frame takes for itself is already part of
  // the first number.
  DrawFrame();
  const size_t before = ResidentBytes();
  DrawFrame();
  // Half of the 32 MiB is the dividing line: a frame alone must give back less than 16 MiB, and
  // the load more. Adding on the left instead of subtracting on the right keeps the unsigned
  // numbers from wrapping below zero.
  EXPECT_GT(ResidentBytes() + kPassing / 2, before) << "a frame alone keeps them";

  Levels::Load("empty", LoadMode::Additive);
  DrawFrame();
  EXPECT_LT(ResidentBytes() + kPassing / 2, before);
  std::free(held);
}
#endif
