/*
 * Measures what a frame costs when only the animated customers give it work. The engine is built
 * first, on a temporary data folder, then the scene objects, and the timed loop advances them by a
 * fixed 1/60 second with drawing skipped.
 */
#include <benchmark/benchmark.h>

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/io/resources.h"
#include "engine/render/model.h"
#include "engine/scene/scene.h"
#include "platform/folders.h"
#include "support/temporary_folder.h"

namespace {

/// A frame, without drawing, of five customers who are all cross-fading half of the time.
void AnimateFiveCustomers(benchmark::State& state) {
  const TemporaryFolder data;
  Engine engine({Folders::Assets(), "", data.Path()});
  std::vector<Animator*> animators;
  for (int i = 0; i < 5; ++i) {
    SceneObject& customer = Scene::Create("Customer");
    Resources::Require<Model>("model/pig")->Place(customer);
    animators.push_back(&customer.Add<Animator>());
    animators.back()->SetController(Resources::Require<StateMachine>("animation/pig"));
  }

  int frame = 0;
  for ([[maybe_unused]] auto _ : state) {
    // True at frames 0, 60, 120 and so on, which makes 100 fades per animator in 6000 iterations.
    if (frame++ % 60 == 0) {
      for (Animator* animator : animators) animator->CrossFade("Hello", 0.25F);
    }
    engine.RunFrame(1.F / 60, Engine::Drawing::Skip);
  }
}
BENCHMARK(AnimateFiveCustomers)->Unit(benchmark::kMicrosecond)->Iterations(6000);

}  // namespace
