#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>

#include "engine/scene/scene.h"
#include "game/shell/loader/custom_loader.h"
#include "game/shell/steps/scene_step_manager.h"
#include "playtest/playtest.h"
#include "playtest/touch_point.h"
#include "support/temporary_folder.h"

namespace {

/// The one game of this process, at 768x1024 with every frame drawn.
Playtest& Game() {
  static const TemporaryFolder data;
  static Playtest game({.dataFolder = data.Path(), .level = "icecreamlevel"}, {.draw = true});
  return game;
}

void Visit(SceneType step) {
  Game().Wait(0.5F);
  SceneStepManager::GoToScene(step, 0);
  while (CustomLoader::IsLoading()) Game().RunFrame();
}

/// The processor time of all threads, which a busy machine inflates far less than the time on the clock.
double ProcessMs() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return std::chrono::duration<double, std::milli>(std::chrono::seconds(now.tv_sec) +
                                                   std::chrono::nanoseconds(now.tv_nsec))
      .count();
}

void Report(benchmark::State& state, std::vector<float> frames) {
  std::ranges::sort(frames);
  state.counters["median frame ms"] = frames[frames.size() / 2];
  state.counters["p99 frame ms"] = frames[frames.size() * 99 / 100];
  state.counters["worst frame ms"] = frames.back();
}

/// The time is that of a frame while the button is held, with six pieces in the jar.
void BlendSixPieces(benchmark::State& state) {
  Visit(SceneType::IcecreamScene);
  Visit(SceneType::KitchenScene);
  for (const char* holder : {"MintTub", "MangoTub", "VanillaTub", "OreoBowl", "ChocolateBowl", "MMsBowl"}) {
    Game().Down(TouchPoint(*Scene::FindObject(holder)));
    Game().Move({0.5F, 0.7F}, 0.1F);
    Game().Up();
    Game().Wait(1.5F);
  }
  Game().Down(TouchPoint(*Scene::FindObject("Machine/Button")));
  Game().TakeFrameTimes();
  for ([[maybe_unused]] auto _ : state) Game().RunFrame();
  Report(state, Game().TakeFrameTimes());
  Game().Up();
}
BENCHMARK(BlendSixPieces)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Iterations(160);

/// The time is that of the frames in which the level is read and built, with the loading animation drawn in
/// each: from the frame after the curtain has closed to the frame in which the new level's step begins. The
/// frame counters cover the whole animation, and so the level's first pictures too; "processor ms" is the
/// processor time of those building frames on all threads, per load.
void Load(benchmark::State& state, SceneType from, SceneType to) {
  std::vector<float> frames;
  double processor = 0;
  for ([[maybe_unused]] auto _ : state) {
    Visit(from);
    Game().Wait(0.5F);
    SceneStepManager::GoToScene(to, 0);
    float loading = 0;
    bool covered = false;
    const auto noteCovered = [&] { covered = true; };
    CustomLoader::OnLoadAnimationInComplete.Subscribe(SceneStepManager::GetInsatnce(), noteCovered);
    while (CustomLoader::IsLoading()) {
      const bool building = covered && !SceneStepManager::GetCurrentScene();
      const double start = ProcessMs();
      Game().RunFrame();
      frames.push_back(Game().TakeFrameTimes().back());
      if (building) {
        loading += frames.back();
        processor += ProcessMs() - start;
      }
    }
    CustomLoader::OnLoadAnimationInComplete.UnsubscribeAll(SceneStepManager::GetInsatnce());
    state.SetIterationTime(loading / 1000);
  }
  Report(state, frames);
  state.counters["processor ms"] = processor / static_cast<double>(state.iterations());
}
BENCHMARK_CAPTURE(Load, Kitchen, SceneType::IcecreamScene, SceneType::KitchenScene)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);
BENCHMARK_CAPTURE(Load, Shop, SceneType::KitchenScene, SceneType::IcecreamScene)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

}  // namespace
