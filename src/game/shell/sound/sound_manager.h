#pragma once

#include <string_view>
#include <vector>

class AudioSource;
class SoundDictionaryContainer;

/// Plays the sounds of the registered containers by name. Sound names ignore case and dictionary names do
/// not; of several matches the first registered counts. Times are seconds.
///
/// Playing a sound that no container holds does nothing; `Missing` notes it as "sound/DICTIONARY/NAME".
class SoundManager {
 public:
  static constexpr std::string_view kAnyDictionary = "";
  /// Keeps the source's maximum volume. Any other volume, held to 0 to 1, becomes its maximum from then on.
  static constexpr float kOwnVolume = -1;

  static void RegisterSoundContainer(SoundDictionaryContainer& soundContainer);
  static void UnregisterSoundContainer(SoundDictionaryContainer& soundContainer);

  /// Gives the source it started. A sound that is playing is left as it is, and the answer is null.
  static AudioSource* Play(std::string_view soundName, std::string_view dictionaryName = kAnyDictionary,
                           float volume = kOwnVolume, bool loop = false, float fadeInTime = 0,
                           float pitch = 1, float startTime = 0);
  static AudioSource* PlayWithInspectorVolume(std::string_view soundName, std::string_view dictionaryName,
                                              bool loop = false, float fadeInTime = 0, float pitch = 1);
  static AudioSource* PlayAtTime(std::string_view soundName, float startTime, std::string_view dictionaryName,
                                 float volume = kOwnVolume);
  /// Sounds on top of whatever the source is playing, which takes on the volume, fade and pitch too.
  static void PlayOneShot(std::string_view soundName, std::string_view dictionaryName = kAnyDictionary,
                          float volume = kOwnVolume, float fadeInTime = 0, float pitch = 1);

  static void Stop(std::string_view soundName, std::string_view dictionaryName = kAnyDictionary,
                   float fadeOutTime = 0);
  /// Stops the first container of that name, or all for `kAnyDictionary`: at once, whatever `fadeOutTime`.
  static void StopAllSoundInDictionary(std::string_view dictionaryName, float fadeOutTime = 0);

  static bool IsPlaying(std::string_view soundName, std::string_view dictionaryName = kAnyDictionary);
  /// Whether anything plays in the first container of exactly that name.
  static bool IsPlayingSound(std::string_view dictionaryName);

 private:
  static AudioSource* GetAudioSource(std::string_view soundName, std::string_view dictionaryName);
  static AudioSource* GetPlayingAudioSource(std::string_view soundName, std::string_view dictionaryName);
  static AudioSource* GetAudioSourceOrNote(std::string_view soundName, std::string_view dictionaryName);
  static SoundDictionaryContainer* GetContainer(std::string_view dictionaryName);

  static inline std::vector<SoundDictionaryContainer*> soundContainers;  // they leave when destroyed
};
