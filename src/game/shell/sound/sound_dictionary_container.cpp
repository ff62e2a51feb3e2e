/*
 * Collects the audio sources below its object into a dictionary by name and decides when
 * `SoundManager` may see them. A container registers itself with the manager on waking, or else
 * with `DynamicSoundLoader`, which then calls `ActiveSounds` and `DeactiveSounds` as the distance
 * changes. The `active` flag makes repeated calls harmless, so the loader can call on every look.
 * Clips of a dynamic container come from a separate template and are dropped again when it is
 * switched off.
 */
#include "game/shell/sound/sound_dictionary_container.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/template.h"
#include "game/shell/sound/dynamic_sound_loader.h"
#include "game/shell/sound/sound_holder.h"
#include "game/shell/sound/sound_manager.h"
#include "toolkit/interaction/audio/audio_volume_control.h"

namespace {

// The holder can be read only from a live instance, so one is made for a moment. The clips are
// copied out before it is destroyed, and their shared pointers keep them alive. Without a holder
// the result is empty.
SoundHolder::Clips ClipsOf(const Template& soundsData) {
  SceneObject& instance = soundsData.Instantiate();
  const SoundHolder* holder = instance.Get<SoundHolder>();
  SoundHolder::Clips clips = holder ? holder->GetSounds() : SoundHolder::Clips();
  instance.DestroyNow();
  return clips;
}

}  // namespace

void SoundDictionaryContainer::Describe(Type<SoundDictionaryContainer>& type) {
  type.Field("dataName", &SoundDictionaryContainer::dataName)
      .Field("dictionaryName", &SoundDictionaryContainer::dictionaryName)
      .Field("loadingDistance", &SoundDictionaryContainer::loadingDistance)
      .Field("registerAudioSourcesOnStart", &SoundDictionaryContainer::registerAudioSourcesOnStart)
      .State("active", &SoundDictionaryContainer::active)
      .Check(&SoundDictionaryContainer::CheckSources);
}

void SoundDictionaryContainer::ActiveSounds() {
  if (active) return;
  StartRoutine(LoadSounds());
  RegisterAudioSources();
}

void SoundDictionaryContainer::DeactiveSounds() {
  if (!active) return;
  StopAllRoutines();  // a load under way would start loops that nothing can reach
  UnloadSounds();
  UnregisterAudioSources();
}

void SoundDictionaryContainer::OnDestroy() {
  // Both lists hold bare pointers, which would dangle if this object stayed in them. Leaving a
  // list it never joined does nothing, so the kind of container need not be checked.
  DynamicSoundLoader::UnregisterDictionary(*this);
  UnregisterAudioSources();
}

void SoundDictionaryContainer::CheckSources() const {
  for (const AudioSource* source : GetAllInChildren<AudioSource>()) {
    // `SoundManager` uses the control beside a source without testing for null, so this check has
    // to come first.
    if (!source->Get<AudioVolumeControl>()) {
      throw ContentError("the sound \"{}\" needs an AudioVolumeControl", source->Object().name);
    }
  }
}

void SoundDictionaryContainer::Initialize() {
  if (registerAudioSourcesOnStart) {
    SoundManager::RegisterSoundContainer(*this);
  } else {
    DynamicSoundLoader::RegisterDictionary(*this);
  }
  for (AudioSource* source : GetAllInChildren<AudioSource>()) {
    // The lower-case key matches the lookup in `SoundManager`, and `try_emplace` leaves an earlier
    // source of the same name in place.
    soundsDictionary.try_emplace(ToLower(source->Object().name), source);
  }
}

void SoundDictionaryContainer::RegisterAudioSources() {
  SoundManager::RegisterSoundContainer(*this);
  active = true;
}

void SoundDictionaryContainer::UnregisterAudioSources() {
  SoundManager::UnregisterSoundContainer(*this);
  active = false;
}

Routine SoundDictionaryContainer::LoadSounds() {
  Log::Info("sound loaded");
  const auto soundsData = Resources::Load<Template>(DataPath());
  co_await NextFrame();
  if (!soundsData) {
    Log::Error("SoundDictionaryContainer({}): no sounds data!", Object().name);
    co_return;
  }
  for (const auto& [name, clip] : ClipsOf(*soundsData)) {
    const auto found = soundsDictionary.find(name);
    // A clip is passed over when no source bears its name. The holder's names are not lowered
    // here, so "Pop" would miss the key "pop".
    if (found == soundsDictionary.end() || !found->second) continue;
    AudioSource& source = *found->second;
    source.SetClip(clip);
    // Playing has to wait for the clip. Other sources stay silent until someone plays them by
    // name.
    if (source.Loop()) source.Play();
  }
}

void SoundDictionaryContainer::UnloadSounds() {
  for (const auto& [name, source] : soundsDictionary) {
    if (source) source->SetClip(nullptr);
  }
  // The sources let go of their clips first, so that they no longer keep them in use at this
  // point.
  Resources::UnloadUnused();
}
