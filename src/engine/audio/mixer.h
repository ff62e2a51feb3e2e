#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/audio/voice.h"

/// Makes voices heard, through OpenAL. Only one may exist at a time.
class Mixer {
 public:
  /// Mixes to the default sound device; null when there is none. May take long, and may run on any thread.
  static std::unique_ptr<Mixer> OpenDevice();
  /// Mixes into memory instead, as far as `Render` asks.
  static std::unique_ptr<Mixer> OpenLoopback(int sampleRate);
  ~Mixer();

  /// Starts a voice from where it is now, and follows it until it has died away.
  void Add(std::shared_ptr<const Voice> voice);
  /// Takes over the voices' settings and decodes ahead. Call it every frame.
  void Update(float masterVolume, bool paused);
  /// The next stretch of a loopback's mix: left and right samples in turn.
  void Render(std::span<float> samples);

 private:
  struct Device;
  class Stream;

  explicit Mixer(std::unique_ptr<Device> device);

  std::unique_ptr<Device> device;
  std::vector<std::unique_ptr<Stream>> streams;
};
