#pragma once

#include <memory>

class AudioClip;

/// One playing of a clip, as the engine's clock sees it. The mixer follows it and never changes it.
struct Voice {
  enum class State {
    Playing,
    /// Reached its end by the clock. The device, which runs a little behind, plays on to the last sample.
    Finished,
    /// Cut short.
    Stopped,
  };

  std::shared_ptr<const AudioClip> clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  /// Seconds into the clip at the real time `asOf`.
  double position = 0;
  double asOf = 0;
  State state = State::Playing;

  bool IsPlaying() const { return state == State::Playing; }
};
