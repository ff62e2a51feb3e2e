#pragma once

#include <deque>

#include "engine/core/math.h"

/// The velocities of the last `maxTime` seconds.
class DragStatistics {
 public:
  explicit DragStatistics(float maxTime) : maxTime(maxTime) {}

  /// A sample that is longer than the window by itself empties it.
  void Record(Vec3 velocity, float deltaTime);
  /// The mean, each sample counting once whatever its length; zero with none.
  Vec3 GetResult() const;
  void Reset();

 private:
  struct Sample {
    Vec3 velocity;
    float time;
  };

  std::deque<Sample> samples;
  float maxTime;
  float totalTime = 0;
};
