#pragma once

/// While one lives, game time stands still and nothing is heard. Fingers that are down when it begins are
/// cancelled. The last one to go puts back the time scale and the volume that the first one found.
class GameHalt {
 public:
  GameHalt();
  ~GameHalt();
  GameHalt(const GameHalt&) = delete;
  GameHalt& operator=(const GameHalt&) = delete;

 private:
  static inline int count = 0;
  static inline float originalTimeScale = 1;
  static inline float originalAudioListenerVolume = 1;
};
