#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/render/rendering.h"
#include "platform/folders.h"
#include "platform/gl_window.h"
#include "support/temporary_folder.h"
#include "toolkit/media/painting/pc_test_texture_drawing.h"
#include "toolkit/media/painting/texture_drawing_plugin.h"

namespace {

namespace Drawing = PCTestTextureDrawing;
namespace Plugin = TextureDrawingPlugin;

constexpr Color32 kBrown{90, 60, 40, 255};

/// The engine with a drawing context, for one benchmark.
struct Painting {
  Painting() {
    GlWindow::DrawOffscreen();
    Rendering::DrawFrame();
  }
  const TemporaryFolder data;
  const Engine engine{{Folders::Assets(), "", data.Path()}};
};

Image Stamp() { return Image(64, 64, PixelFormat::Rgba, {255, 255, 255, 128}); }

/// A frame of finger painting: 20 tinted, half transparent stamps of 64x64 into 1024x1024, and the upload.
/// The stroke is diagonal and covers the argument's number of texels along each axis.
void PaintAFrame(benchmark::State& state) {
  const Painting painting;
  const auto target = std::make_shared<Texture>(Image(), TextureOptions{.readable = true});
  Drawing::enableTextureDrawing(target, 1024, 1024, kBrown);
  Drawing::setStamp(Stamp().Bytes(), 64, 64);
  target->Bind(0, TextureWrap::Clamp);
  const int end = 100 + int(state.range());
  for ([[maybe_unused]] auto _ : state) {
    Drawing::drawLine({100, 100, end, end, 20}, false, true, Color{1, 0, 0}, Color{0, 0, 1}, true);
    target->Bind(0, TextureWrap::Clamp);
    Rendering::Finish();
  }
  Drawing::disableTextureDrawing();
}
BENCHMARK(PaintAFrame)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);

/// The same frame as a phone's drawer paints it, through the plugin's entry points, which here stand on
/// the software path.
void PaintAFrameThroughThePlugin(benchmark::State& state) {
  const Painting painting;
  const auto target = std::make_shared<Texture>(Image(1024, 1024, PixelFormat::Alpha), TextureOptions{});
  Plugin::enableTextureDrawing(Plugin::NativeHandleOf(target), 1024, 1024, kBrown.r, kBrown.g, kBrown.b,
                               kBrown.a);
  Plugin::setStamp(Stamp().Bytes().data(), 64, 64);
  target->Bind(0, TextureWrap::Clamp);
  const int end = 100 + int(state.range());
  for ([[maybe_unused]] auto _ : state) {
    Plugin::drawLine(100, 100, end, end, 20, 0, 1, {255, 0, 0, 255}, {0, 0, 255, 255}, 1);
    target->Bind(0, TextureWrap::Clamp);
    Rendering::Finish();
  }
  Plugin::disableTextureDrawing();
}
BENCHMARK(PaintAFrameThroughThePlugin)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);

}  // namespace
