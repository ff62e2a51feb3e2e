#pragma once

#include <vector>

#include "engine/scene/component.h"

/// Keeps the volume of the audio source on its object at the product of three factors: a relative volume
/// that it can fade, the global volume of its kind, and `maxVolume`.
class AudioVolumeControl : public Component {
 public:
  static void Describe(Type<AudioVolumeControl>& type);

  /// The global volumes, for the controls there are and those to come.
  static void SetSoundVolume(float v);
  static void SetMusicVolume(float v);
  static float getSoundVolume() { return soundVolume; }
  static float getMusicVolume() { return musicVolume; }

  /// Fades take `duration` seconds of game time; with 0 they reach their end in the next update.
  void FadeIn(float duration);
  /// One frame after reaching silence it stops the source or, with `destroyAfter`, destroys the object.
  void FadeOut(float duration, bool destroyAfter);
  bool GetIsFadingOut() const { return fading && fadeTarget == 0; }

  float GetRelativeVolume() const { return fadeVolume; }
  /// A running fade goes on from here at its old speed.
  void SetRelativeVolume(float v);

  bool isMusic = false;
  /// A change is heard when one of the other factors is next set.
  float maxVolume = 1;

 private:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  static void ApplyToAll(bool music);
  void Apply() const;
  void FadeTo(float target, float duration);
  void EndFade();

  static inline std::vector<AudioVolumeControl*> instances;  // those that have started
  static inline float soundVolume = 1;
  static inline float musicVolume = 1;

  float fadeVolume = 1;
  float fadeTarget = 1;
  float fadeSpeed = 0;  // per second, unsigned; 0 is a jump
  bool fading = false;
  bool destroyAfterFade = false;
};
