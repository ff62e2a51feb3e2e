#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

/// The clips of a dynamic `SoundDictionaryContainer`, on a template under "soundsdata/".
class SoundHolder : public Component {
 public:
  using Clips = std::map<std::string, std::shared_ptr<AudioClip>>;

  struct SoundDictionary {
    std::string soundName;  // in lower case
    std::shared_ptr<AudioClip> audioClip;
  };

  static void Describe(Type<SoundHolder>& type);

  Clips GetSounds() const;
  void ResetSounds(const Clips& newSounds);

 private:
  std::vector<SoundDictionary> sounds;
};
