/*
 * Controls the voices of one source. `voices` holds the clip's voice and the one-shots, and
 * `clipVoice` also points at the clip's, which alone loops and can be repositioned. Voices are
 * shared with `Audio`, so changes made here reach what is already playing, and ending one means
 * marking it stopped as well as letting go of it.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <utility>

#include "engine/audio/audio.h"
#include "engine/audio/voice.h"
#include "engine/io/resources.h"

void AudioSource::Describe(Type<AudioSource>& type) {
  type.Property("clip", &AudioSource::Clip, &AudioSource::SetClip)
      .Property("volume", &AudioSource::Volume, &AudioSource::SetVolume)
      .Property("pitch", &AudioSource::Pitch, &AudioSource::SetPitch)
      .Property("loop", &AudioSource::Loop, &AudioSource::SetLoop)
      .Field("playOnAwake", &AudioSource::playOnAwake)
      .State("isPlaying", &AudioSource::IsPlaying);
  type.Method("Play", &AudioSource::Play).Method("Stop", &AudioSource::Stop);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> value) {
  // Setting the same clip again lets it play on.
  if (value != clip) StopClip();
  clip = std::move(value);
}

void AudioSource::SetVolume(float value) {
  volume = Clamp01(value);
  for (const auto& voice : voices) voice->volume = volume;
}

void AudioSource::SetPitch(float value) {
  // Negative values become 0, at which the position stands still.
  pitch = std::max(value, 0.F);
  for (const auto& voice : voices) voice->pitch = pitch;
}

void AudioSource::SetLoop(bool value) {
  loop = value;
  if (clipVoice) clipVoice->loop = loop;
}

float AudioSource::PlaybackTime() const {
  return IsClipPlaying() ? static_cast<float>(clipVoice->position) : startTime;
}

// A playing clip is replaced by a new voice at the new position, without being noted as started
// again. Otherwise the time waits for `Play`.
void AudioSource::SetPlaybackTime(float seconds) {
  startTime = std::max(seconds, 0.F);
  if (!IsClipPlaying()) return;
  StopClip();
  clipVoice = StartVoice(clip, loop, std::exchange(startTime, 0));
}

void AudioSource::Play() {
  if (!clip || !IsRunning()) return;
  StopClip();
  // The start time is used up, so the next `Play` begins at 0 unless it is set again.
  clipVoice = StartVoice(clip, loop, std::exchange(startTime, 0));
  Audio::NoteStarted(clip->Name());
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> shot) {
  if (!shot || !IsRunning()) return;
  // Must come before `shot` is moved from.
  Audio::NoteStarted(shot->Name());
  StartVoice(std::move(shot), false, 0);
}

void AudioSource::Stop() {
  for (const auto& voice : std::exchange(voices, {})) voice->state = Voice::State::Stopped;
  clipVoice = nullptr;
}

bool AudioSource::IsPlaying() const { return std::ranges::any_of(voices, &Voice::IsPlaying); }

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

bool AudioSource::IsClipPlaying() const { return clipVoice && clipVoice->IsPlaying(); }

void AudioSource::StopClip() {
  if (!clipVoice) return;
  clipVoice->state = Voice::State::Stopped;
  // Clears both references to the voice; one-shots stay in the list.
  std::erase(voices, std::exchange(clipVoice, nullptr));
}

std::shared_ptr<Voice> AudioSource::StartVoice(std::shared_ptr<AudioClip> sound, bool looping,
                                               float position) {
  // Clears out ended voices at each start, so that repeated one-shots don't pile up.
  std::erase_if(voices, [](const auto& voice) { return !voice->IsPlaying(); });
  return voices.emplace_back(Audio::Start({std::move(sound), volume, pitch, looping, position}));
}
