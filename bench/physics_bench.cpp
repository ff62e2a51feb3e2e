/*
 * Measures physics in a room built anew for each benchmark: a step with resting bodies, and a
 * single ray cast.
 */
#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"
#include "platform/folders.h"
#include "support/temporary_folder.h"

namespace {

/// A floor and a hundred touchable things, five of them triggers.
class Room {
 public:
  Room() {
    Scene::Create("Floor", &root).Add<BoxCollider>().size = {50, 1, 50};
    // The things form a wall of ten by ten at z = 10, spaced 2 apart. For i = 37, x is 7 * 2 = 14
    // and y is 3 + 3 * 2 = 9.
    for (int i = 0; i < 100; ++i) Put({i % 10 * 2, 3 + i / 10 * 2, 10}).Add<BoxCollider>().isTrigger = i < 5;
  }

  SceneObject& Put(Vec3 position) {
    SceneObject& object = Scene::Create("Thing", &root);
    object.SetPosition(position);
    return object;
  }

 private:
  TemporaryFolder data;
  Engine engine{{Folders::Assets(), "", data.Path()}};
  SceneObject& root = Scene::Create("Room");
};

/// A step with this many bodies asleep on the floor.
void RestingStep(benchmark::State& state) {
  Room room;
  for (int i = 0; i < state.range(); ++i) {
    SceneObject& block = room.Put({i * 2, 1, 0});
    block.Add<BoxCollider>();
    block.Add<Rigidbody>();
  }
  // These untimed steps let the blocks come to rest, so that falling and landing stay out of the
  // measurement.
  for (int step = 0; step < 120; ++step) Physics::Step();
  for ([[maybe_unused]] auto _ : state) Physics::Step();
}
BENCHMARK(RestingStep)->Arg(0)->Arg(10)->Unit(benchmark::kMicrosecond);

void RayThroughRoom(benchmark::State& state) {
  const Room room;
  // The ray starts level with thing 12, which stands at (4, 5, 10) and is no trigger.
  for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(Physics::Raycast({{4, 5, 0}, kForward}));
}
BENCHMARK(RayThroughRoom)->Unit(benchmark::kMicrosecond);

}  // namespace
