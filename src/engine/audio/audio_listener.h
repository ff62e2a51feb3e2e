#pragma once

#include "engine/scene/component.h"

/// Marks the object that a level is heard from. Sound is not positional, so all is heard alike wherever the
/// listener is, and with none.
class AudioListener : public Component {
 public:
  /// Multiplies every sound; 0 to 1.
  static float Volume() { return volume; }
  static void SetVolume(float value) { volume = Clamp01(value); }

 private:
  static inline float volume = 1;
};
