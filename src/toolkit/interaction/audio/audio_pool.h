#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/audio/audio_source.h"

/// Hands out audio sources, so that a clip can overlap itself a limited number of times. They are made on
/// demand below the pool's object; each obeys the sound volume and varies its pitch.
class AudioPool : public Component {
 public:
  static void Describe(Type<AudioPool>& type);

  /// A source with this clip that is not playing, for the caller to play; null when `maxPlaying` are.
  AudioSource* GetSource(const std::shared_ptr<AudioClip>& clip);
  /// Stops one playing source of the clip and says whether it did. Each refused request swallows one stop,
  /// so that callers who pair every request with a stop do not cut each other off.
  bool Stop(const std::shared_ptr<AudioClip>& clip);
  void StopAllSounds();

  int maxPlaying = 6;  // for each clip
  float minPitch = 0.9F;
  float maxPitch = 1.1F;

 private:
  struct Sources {
    std::vector<Ref<AudioSource>> list;
    int overflow = 0;  // refusals not yet matched by a stop

    AudioSource* First(bool playing) const;
  };

  AudioSource& MakeSource(const std::shared_ptr<AudioClip>& clip) const;

  std::map<std::shared_ptr<AudioClip>, Sources> clip2list;
};
