/*
 * Polls the source in each update and draws a pitch when its playing state has changed. A sound
 * that stops and restarts between two updates looks unchanged and keeps its pitch.
 */
#include "toolkit/interaction/audio/audio_random_pitch.h"

#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"

void AudioRandomPitch::Describe(Type<AudioRandomPitch>& type) {
  type.Field("minPitch", &AudioRandomPitch::minPitch).Field("maxPitch", &AudioRandomPitch::maxPitch);
  type.Method("Reset", &AudioRandomPitch::Reset);
}

void AudioRandomPitch::Reset() {
  if (auto* source = Get<AudioSource>()) source->SetPitch(Random::Range(minPitch, maxPitch));
}

void AudioRandomPitch::Start() {
  Reset();
  wasPlaying = IsPlaying();
}

void AudioRandomPitch::Update() {
  const bool playing = IsPlaying();
  // Stores the new state while comparing the old one, so each change draws once.
  if (std::exchange(wasPlaying, playing) != playing) Reset();
}

bool AudioRandomPitch::IsPlaying() const {
  const auto* source = Get<AudioSource>();
  return source && source->IsPlaying();
}
