/*
 * Turns a sound name and a dictionary name into one audio source by searching a static list of
 * containers in order of registration. The playing methods note a sound that is not found, and set
 * up the source through `Prepare` before it sounds. Stopping and asking go through a lookup that
 * also requires the source to be playing, and they leave no note. Containers add and remove
 * themselves, so the list owns nothing.
 */
#include "game/shell/sound/sound_manager.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/missing.h"
#include "engine/core/text.h"
#include "game/shell/sound/sound_dictionary_container.h"
#include "toolkit/interaction/audio/audio_volume_control.h"

namespace {

constexpr float kFadeInStartVolume = 0.1F;
constexpr float kShortestFadeOut = 0.01F;  // seconds

// Shared by `Play` and `PlayOneShot`. It relies on the volume control beside each source, which
// the container's `CheckSources` demands.
void Prepare(AudioSource& source, float volume, bool loop, float fadeInTime, float pitch) {
  AudioVolumeControl& control = *source.Get<AudioVolumeControl>();
  // Only the exact marker -1 keeps the old maximum. Another value is clamped and stays for later
  // calls: 1.5 becomes 1, and -0.5 becomes 0.
  if (volume != SoundManager::kOwnVolume) control.maxVolume = Clamp01(volume);
  // The starting level is set before the fade begins, so the rise starts from a tenth and not from
  // wherever an earlier fade left it.
  control.SetRelativeVolume(kFadeInStartVolume);
  control.FadeIn(fadeInTime);
  source.SetLoop(loop);
  source.SetPitch(pitch);
}

void StopAll(const SoundDictionaryContainer& container) {
  for (const auto& [name, source] : container.GetSoundDictionary()) {
    if (source) source->Stop();
  }
}

}  // namespace

void SoundManager::RegisterSoundContainer(SoundDictionaryContainer& soundContainer) {
  // A container may register more than once, for example on waking and again through
  // `ActiveSounds`, but it is listed once. Its first place counts, because lookups go in list
  // order.
  if (std::ranges::count(soundContainers, &soundContainer) == 0) soundContainers.push_back(&soundContainer);
}

void SoundManager::UnregisterSoundContainer(SoundDictionaryContainer& soundContainer) {
  std::erase(soundContainers, &soundContainer);
}

AudioSource* SoundManager::Play(std::string_view soundName, std::string_view dictionaryName, float volume,
                                bool loop, float fadeInTime, float pitch, float startTime) {
  AudioSource* source = GetAudioSourceOrNote(soundName, dictionaryName);
  // This test stands before `Prepare`, so a sound already playing keeps its volume, loop and
  // pitch. Null therefore means either not found or already playing.
  if (!source || source->IsPlaying()) return nullptr;
  Prepare(*source, volume, loop, fadeInTime, pitch);
  source->SetPlaybackTime(startTime);
  source->Play();
  return source;
}

AudioSource* SoundManager::PlayWithInspectorVolume(std::string_view soundName,
                                                   std::string_view dictionaryName, bool loop,
                                                   float fadeInTime, float pitch) {
  return Play(soundName, dictionaryName, kOwnVolume, loop, fadeInTime, pitch);
}

AudioSource* SoundManager::PlayAtTime(std::string_view soundName, float startTime,
                                      std::string_view dictionaryName, float volume) {
  return Play(soundName, dictionaryName, volume, /*loop=*/false, /*fadeInTime=*/0, /*pitch=*/1, startTime);
}

void SoundManager::PlayOneShot(std::string_view soundName, std::string_view dictionaryName, float volume,
                               float fadeInTime, float pitch) {
  AudioSource* source = GetAudioSourceOrNote(soundName, dictionaryName);
  if (!source) return;
  Prepare(*source, volume, /*loop=*/false, fadeInTime, pitch);
  // There is no test for a playing source here, unlike in `Play`, which is what lets quick repeats
  // overlap.
  source->PlayOneShot(source->Clip());
}

void SoundManager::Stop(std::string_view soundName, std::string_view dictionaryName, float fadeOutTime) {
  AudioSource* source = GetPlayingAudioSource(soundName, dictionaryName);
  if (!source) return;
  // With looping off, a clip that ends during the fade does not begin again.
  source->SetLoop(false);
  // The comparison is strict: the default of 0 and even 0.01 cut the sound at once, while 0.5
  // fades for half a second.
  if (fadeOutTime > kShortestFadeOut) {
    source->Get<AudioVolumeControl>()->FadeOut(fadeOutTime, /*destroyAfter=*/false);
  } else {
    source->Stop();
  }
}

void SoundManager::StopAllSoundInDictionary(std::string_view dictionaryName, float /*fadeOutTime*/) {
  if (dictionaryName == kAnyDictionary) {
    for (const SoundDictionaryContainer* container : soundContainers) StopAll(*container);
  } else if (const SoundDictionaryContainer* container = GetContainer(dictionaryName)) {
    StopAll(*container);
  }
}

bool SoundManager::IsPlaying(std::string_view soundName, std::string_view dictionaryName) {
  return GetPlayingAudioSource(soundName, dictionaryName) != nullptr;
}

bool SoundManager::IsPlayingSound(std::string_view dictionaryName) {
  const SoundDictionaryContainer* container = GetContainer(dictionaryName);
  // An unknown dictionary answers false, and a source that is gone counts as silent.
  return container && std::ranges::any_of(container->GetSoundDictionary(), [](const auto& sound) {
           return sound.second && sound.second->IsPlaying();
         });
}

AudioSource* SoundManager::GetAudioSource(std::string_view soundName, std::string_view dictionaryName) {
  const std::string key = ToLower(soundName);
  for (const SoundDictionaryContainer* container : soundContainers) {
    // Dictionary names are compared as written, whereas the sound name was lowered above to match
    // the containers' keys.
    if (dictionaryName != kAnyDictionary && dictionaryName != container->DictionaryName()) continue;
    const auto& sounds = container->GetSoundDictionary();
    // The first container with the key settles the search, and later ones with the same sound are
    // not tried.
    if (const auto found = sounds.find(key); found != sounds.end()) return found->second;
  }
  return nullptr;
}

AudioSource* SoundManager::GetPlayingAudioSource(std::string_view soundName,
                                                 std::string_view dictionaryName) {
  AudioSource* source = GetAudioSource(soundName, dictionaryName);
  // Playing is tested on that one source, after the search. A namesake playing in a later
  // container does not count.
  return source && source->IsPlaying() ? source : nullptr;
}

AudioSource* SoundManager::GetAudioSourceOrNote(std::string_view soundName, std::string_view dictionaryName) {
  AudioSource* source = GetAudioSource(soundName, dictionaryName);
  if (!source) {
    Missing::Note(
        fmt::format("sound/{}/{}", dictionaryName == kAnyDictionary ? "*" : dictionaryName, soundName));
  }
  return source;
}

SoundDictionaryContainer* SoundManager::GetContainer(std::string_view dictionaryName) {
  const auto found =
      std::ranges::find(soundContainers, dictionaryName, &SoundDictionaryContainer::DictionaryName);
  return found == soundContainers.end() ? nullptr : *found;
}
