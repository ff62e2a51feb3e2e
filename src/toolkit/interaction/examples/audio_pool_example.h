#pragma once

#include "toolkit/interaction/audio/audio_pool.h"

/// Plays `clip` from `pool` when its object is touched, and with it the object's animation. When the
/// pool refuses, nothing happens.
class AudioPoolExample : public Component {
 public:
  static void Describe(Type<AudioPoolExample>& type);

 private:
  void Start() override;
  void HandleTouch();

  Ref<AudioPool> pool;
  std::shared_ptr<AudioClip> clip;
};
