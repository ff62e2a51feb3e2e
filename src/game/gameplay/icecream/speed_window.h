#pragma once

#include <cstddef>
#include <deque>

/// A speed averaged over the last few frames. It is 0 until that many have been recorded.
class SpeedWindow {
 public:
  void Record(float distance, float seconds);
  void Reset();
  float Speed() const { return speed; }

 private:
  static constexpr std::size_t kRecordCount = 4;

  struct Sample {
    float distance;
    float seconds;
  };

  std::deque<Sample> samples;
  float speed = 0;
};
