#pragma once

#include "engine/scene/component.h"

/// The bus's horn. It sounds once by itself and then at every touch, playing the state "music" of its
/// animation and going back to "idle".
class IntroHorn : public Component {
 public:
  static void Describe(Type<IntroHorn>& type);

 private:
  void Start() override;
  void HandleOnTouch();
  void PlayIcecreamMusic();
  void StopMusic();

  float startSoundTime = 0;  // seconds
};
