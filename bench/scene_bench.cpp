/*
 * Measures the engine's overhead per scene object, with ten thousand of them. World fills the
 * scene and runs frames without drawing; the benchmarks time either later frames or the filling
 * itself.
 */
#include <benchmark/benchmark.h>

#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "platform/folders.h"
#include "support/temporary_folder.h"

namespace {

constexpr int kObjects = 10'000;

class Drifter : public Component {
  void Update() override { Object().Translate(velocity * Time::Delta()); }

  Vec3 velocity{1, 2, 3};
};

// Overrides nothing, so the gap between its frame and Drifter's is the price of the update.
class Idler : public Component {};

struct World {
  template <class T>
  void Fill() {
    for (int i = 0; i < kObjects; ++i) Scene::Create("Object").Add<T>();
    RunFrame();
  }

  void RunFrame() { engine.RunFrame(1.F / 60, Engine::Drawing::Skip); }

  TemporaryFolder data;
  Engine engine{{Folders::Assets(), "", data.Path()}};
};

void ReportTimePerObject(benchmark::State& state) {
  // The two flags turn the count into time per object: an iteration of 500 microseconds over 10
  // 000 objects reads as 50 nanoseconds.
  state.counters["per object"] = {
      kObjects, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert};
}

/// A whole frame but for the drawing.
template <class T>
void Frame(benchmark::State& state) {
  World world;
  world.Fill<T>();
  for ([[maybe_unused]] auto _ : state) world.RunFrame();
  ReportTimePerObject(state);
}
BENCHMARK(Frame<Drifter>)->Unit(benchmark::kMicrosecond);
BENCHMARK(Frame<Idler>)->Unit(benchmark::kMicrosecond);

/// An object with its component, up to the end of its first frame.
void Create(benchmark::State& state) {
  World world;
  for ([[maybe_unused]] auto _ : state) {
    world.Fill<Drifter>();
    // Clearing is not timed, but without it each iteration would also update the objects of those
    // before.
    state.PauseTiming();
    Scene::Clear();
    state.ResumeTiming();
  }
  ReportTimePerObject(state);
}
BENCHMARK(Create)->Unit(benchmark::kMicrosecond);

}  // namespace
