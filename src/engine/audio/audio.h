#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/mixer.h"

/// Runs every sound by the engine's real-time clock, so the game behaves the same with or without a device.
class Audio {
 public:
  /// Opens the sound device in the background; what plays by then joins in. With no device there is one
  /// warning, then silence.
  static void OpenDevice();
  /// Sends the sound to `mixer` from now on; null is silence.
  static void SetOutput(std::unique_ptr<Mixer> mixer);

  /// Holds every sound where it is while the app is away.
  static void SetPaused(bool paused);
  /// Once a frame, after everything that may start or stop a sound.
  static void Update();

  /// The names of the clips started since the last call, in order. Only the latest few thousand are kept.
  static std::vector<std::string> TakeStartedClips();

 private:
  friend class AudioSource;

  static std::shared_ptr<Voice> Start(Voice voice);
  static void NoteStarted(const std::string& clipName);
};
