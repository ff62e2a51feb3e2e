/*
 * Keeps a list of sources for each clip, reuses the first idle one and makes another only while
 * the list is shorter than `maxPlaying`. GetSource and Stop share the overflow count, which a
 * refusal raises and a stop lowers.
 */
#include "toolkit/interaction/audio/audio_pool.h"

#include "engine/scene/scene.h"
#include "toolkit/interaction/audio/audio_random_pitch.h"
#include "toolkit/interaction/audio/audio_volume_control.h"

void AudioPool::Describe(Type<AudioPool>& type) {
  type.Field("maxPlaying", &AudioPool::maxPlaying);
  type.Field("minPitch", &AudioPool::minPitch).Field("maxPitch", &AudioPool::maxPitch);
  type.Method("StopAllSounds", &AudioPool::StopAllSounds);
}

AudioSource* AudioPool::GetSource(const std::shared_ptr<AudioClip>& clip) {
  Sources& sources = clip2list[clip];
  if (AudioSource* idle = sources.First(false)) return idle;
  if (std::ssize(sources.list) >= maxPlaying) {
    // With a limit of 6, a seventh overlapping request gets null; the next Stop then returns
    // false, and only the one after it silences a source.
    ++sources.overflow;
    return nullptr;
  }
  return sources.list.emplace_back(&MakeSource(clip));
}

bool AudioPool::Stop(const std::shared_ptr<AudioClip>& clip) {
  Sources& sources = clip2list[clip];
  if (sources.overflow > 0) {
    --sources.overflow;
    return false;
  }
  AudioSource* playing = sources.First(true);
  if (playing) playing->Stop();
  return playing != nullptr;
}

void AudioPool::StopAllSounds() {
  // The inner loop ends because a stopped source no longer counts as playing.
  for (const auto& [clip, sources] : clip2list) {
    while (AudioSource* playing = sources.First(true)) playing->Stop();
  }
}

AudioSource& AudioPool::MakeSource(const std::shared_ptr<AudioClip>& clip) const {
  SceneObject& holder = Scene::Create("source", &Object());
  auto& source = holder.Add<AudioSource>();
  source.SetClip(clip);
  holder.Add<AudioVolumeControl>();
  auto& pitch = holder.Add<AudioRandomPitch>();
  // Copied once, so a later change of the pool's range reaches only sources made after it.
  pitch.minPitch = minPitch;
  pitch.maxPitch = maxPitch;
  return source;
}

AudioSource* AudioPool::Sources::First(bool playing) const {
  for (AudioSource* source : list) {
    if (source && source->IsPlaying() == playing) return source;
  }
  return nullptr;
}
