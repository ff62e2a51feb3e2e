/*
 * Measures two costs of sound: loading every .ogg asset, and the update that follows the start of
 * a tune. The first needs no more than opened resources, while the second runs a whole engine with
 * a loopback mixer as its output.
 */
#include <benchmark/benchmark.h>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/io/resources.h"
#include "engine/scene/scene.h"
#include "platform/folders.h"
#include "support/temporary_folder.h"

namespace {

void LoadEveryClip(benchmark::State& state) {
  Resources::Open(Folders::Assets(), "");
  const auto names = Resources::List(".ogg");
  for ([[maybe_unused]] auto _ : state) {
    for (const std::string& name : names) benchmark::DoNotOptimize(AudioClip::Load(name));
  }
  // One iteration loads the whole list, so dividing its time by this count gives the time per
  // clip.
  state.counters["clips"] = static_cast<double>(names.size());
}
BENCHMARK(LoadEveryClip)->Unit(benchmark::kMillisecond);

/// What the frame that starts a tune pays for it.
void StartTune(benchmark::State& state) {
  const TemporaryFolder data;
  const Engine engine({Folders::Assets(), "", data.Path()});
  Audio::SetOutput(Mixer::OpenLoopback(48000));
  auto& source = Scene::Create("Music").Add<AudioSource>();
  source.SetClip(Resources::Require<AudioClip>("music/example_a"));
  for ([[maybe_unused]] auto _ : state) {
    source.Play();
    Audio::Update();
  }
}
BENCHMARK(StartTune)->Unit(benchmark::kMillisecond);

}  // namespace
