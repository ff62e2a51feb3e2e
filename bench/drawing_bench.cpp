#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/render/edge_smoother.h"
#include "engine/render/image.h"
#include "engine/render/rendering.h"
#include "engine/scene/level_builder.h"
#include "engine/scene/scene.h"
#include "platform/folders.h"
#include "platform/gl_window.h"
#include "support/temporary_folder.h"

namespace {

/// The shop as the player sees it: set, sea, a customer, four tubs and a shower of particles.
constexpr std::string_view kShop = R"({"objects": [
  {"position": [0, 3.3, 0], "rotation": [10, 0, 0], "components":
    {"Camera": {"fieldOfView": 32, "nearClip": 1, "farClip": 60, "backgroundColor": "#8fd6f5"}}},
  {"model": "model/shop/stand"},
  {"model": "model/shop/seaside"},
  {"name": "Customer", "model": "model/pig", "position": [-0.45, -1.5, 15.9], "rotation": [0, 180, 0], "scale": 1.6},
  {"model": "model/cone_waffle", "position": [0.7, 1.15, 13.42]},
  {"model": "model/tub", "position": [-0.8, -0.26, 12.3], "rotation": [-35, 0, 0], "children": [{"model": "model/scoop"}]},
  {"model": "model/tub", "position": [0.8, -0.26, 12.3], "rotation": [-35, 0, 0], "children": [{"model": "model/scoop"}]},
  {"model": "model/tub", "position": [-0.8, -0.89, 11.4], "rotation": [-35, 0, 0], "children": [{"model": "model/scoop"}]},
  {"model": "model/tub", "position": [0.8, -0.89, 11.4], "rotation": [-35, 0, 0], "children": [{"model": "model/scoop"}]},
  {"position": [0.7, 1.2, 13], "rotation": [270, 0, 0], "components": {"ParticleSystem":
    {"playOnAwake": true, "loop": true, "emissionRate": 100, "startSpeed": [2, 4], "startSize": 0.1, "gravity": 4}}}
]})";

// As the game's own main does, while there is one thread.
[[maybe_unused]] const bool kDriverPrepared = (GlWindow::PrepareDriver(), true);

/// The shop above, in an engine of its own that draws offscreen.
struct Shop {
  Shop() {
    GlWindow::DrawOffscreen();
    LevelBuilder builder("shop", DataFile::Parse(kShop));
    builder.Build();
    builder.Admit(nullptr);
  }

  void RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) engine.RunFrame(1.F / 60, Engine::Drawing::Draw);
  }

  const TemporaryFolder data;
  Engine engine{{Folders::Assets(), "", data.Path()}};
};

/// A whole frame at 768x1024. The CPU column adds up the rasteriser's threads.
void DrawShop(benchmark::State& state) {
  Shop shop;
  SceneObject& head = *Scene::FindObject("Customer/Head");
  shop.RunFrames(60);
  for ([[maybe_unused]] auto _ : state) {
    head.RotateLocally(kUp, 0.1F);  // so that the skin is posed anew
    shop.RunFrames(1);
  }
}
BENCHMARK(DrawShop)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime()->Iterations(200);

/// Smoothing the edges of a finished frame of the shop, as a software rasteriser's every frame is.
void SmoothShop(benchmark::State& state) {
  Shop shop;
  shop.RunFrames(10);
  const Image frame = Rendering::Capture().Converted(PixelFormat::Rgba);
  EdgeSmoother smoother;
  for ([[maybe_unused]] auto _ : state) {
    Image image = frame;
    smoother.Smooth(image);
    benchmark::DoNotOptimize(image.Bytes().data());
  }
}
BENCHMARK(SmoothShop)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime()->Iterations(200);

}  // namespace
