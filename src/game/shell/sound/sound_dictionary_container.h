#pragma once

#include <map>
#include <string>

#include "engine/audio/audio_source.h"

/// Offers the audio sources on and below its object to `SoundManager`, under their objects' names. Each
/// needs an `AudioVolumeControl` beside it.
///
/// With `registerAudioSourcesOnStart` it is audible all its life. Without, it is dynamic: it is audible,
/// and has its clips, only while a `DynamicSoundLoader` finds it near.
class SoundDictionaryContainer : public Component {
 public:
  /// By object name in lower case; of two with one name, the first in the tree.
  using Sounds = std::map<std::string, Ref<AudioSource>>;

  static void Describe(Type<SoundDictionaryContainer>& type);

  const std::string& DictionaryName() const { return dictionaryName; }
  const Sounds& GetSoundDictionary() const { return soundsDictionary; }
  /// The template whose `SoundHolder` has a dynamic container's clips.
  std::string DataPath() const { return "soundsdata/" + dataName; }
  float LoadingDistance() const { return loadingDistance; }

  /// Audible at once. The clips arrive a frame later, and looping sources then start by themselves.
  void ActiveSounds();
  void DeactiveSounds();

 private:
  void Awake() override { Initialize(); }
  void OnDestroy() override;

  void CheckSources() const;
  void Initialize();
  void RegisterAudioSources();
  void UnregisterAudioSources();
  Routine LoadSounds();
  void UnloadSounds();

  std::string dataName;
  std::string dictionaryName;
  float loadingDistance = 30;  // world units
  bool registerAudioSourcesOnStart = false;
  Sounds soundsDictionary;
  bool active = false;  // by the loader's doing
};
