/*
 * Times the drawing of one ice-cream texture from a mixed flavour, read back each time. What is
 * paid only once is measured ahead of the loop and reported in counters of its own, so that the
 * loop shows the repeated cost alone.
 */
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/engine.h"
#include "engine/render/render_texture.h"
#include "game/gameplay/icecream/icecream_texture_helper.h"
#include "platform/folders.h"
#include "platform/gl_window.h"
#include "support/temporary_folder.h"

namespace {

/// What a tub without a baked file adds to the shop's loading. The counters are paid once in a run.
void DrawBallTexture(benchmark::State& state) {
  const TemporaryFolder data;
  Engine engine({Folders::Assets(), "", data.Path()});
  GlWindow::DrawOffscreen();
  const IcecreamContainerData flavour{.tasteTypes = {TasteType::Mint, TasteType::Peach},
                                      .addOnTypes = {AddOnSutffType::Kiwi}};
  const auto draw = [&] {
    // Reading back makes the GPU finish.
    std::static_pointer_cast<RenderTexture>(IcecreamTextureHelper::DrawBallTexture(flavour))
        ->ReadPixels(PixelFormat::Rgb);
  };
  const auto count = [&](const char* name, const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    state.counters[name] =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  };
  // The order matters, as each step bears the cost of whatever it is the first to need. Were the
  // first draw to come before these two, its counter would take in their share as well.
  count("context_ms", [] { RenderTexture(1, 1).ReadPixels(); });
  count("textures_ms", [] { IcecreamTextureHelper(); });
  count("first_draw_ms", draw);
  for ([[maybe_unused]] auto _ : state) draw();
}
BENCHMARK(DrawBallTexture)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Iterations(50);

}  // namespace
