#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/ref.h"

class AudioVolumeControl;

/// Gives the name of a level's music clip.
using MusicClipNameSupplier = std::function<std::string(const std::string& sceneName)>;

/// Plays the looping background music, which outlives levels.
class MusicManager {
 public:
  static inline float maxVolume = 1;     // of music started from now on
  static inline float FadeDuration = 3;  // seconds

  static void SetClipNameSupplier(MusicClipNameSupplier supplier) { clipSupplier = std::move(supplier); }

  /// Does nothing without a supplier.
  static void StartMusicFor(const std::string& sceneName);
  /// Cross-fades to the start of the resource "music/" + `clipName`, even if that is what is playing.
  /// When there is no such clip, the present music goes on.
  static void PlayClip(std::string_view clipName);

 private:
  static inline Ref<AudioVolumeControl> activeMusic;
  static inline MusicClipNameSupplier clipSupplier;
};
