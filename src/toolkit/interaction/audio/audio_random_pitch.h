#pragma once

#include "engine/scene/component.h"

/// Gives the audio source on its object a new pitch whenever it is seen to start or stop.
class AudioRandomPitch : public Component {
 public:
  static void Describe(Type<AudioRandomPitch>& type);

  /// Draws a new pitch now.
  void Reset();

  float minPitch = 0.9F;
  float maxPitch = 1.1F;

 private:
  void Start() override;
  void Update() override;

  bool IsPlaying() const;

  bool wasPlaying = false;
};
