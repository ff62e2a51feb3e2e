#pragma once

#include <cstddef>
#include <deque>

/// A speed averaged over the last few frames. It is 0 until that many have been recorded.
class SpeedWindow {
 public:
  explicit SpeedWindow(std::size_t recordCount = 4) : recordCount(recordCount) {}

  void Record(float distance, float seconds);
  void Reset();
  float Speed() const { return speed; }

 private:
  struct Sample {
    float distance;
    float seconds;
  };

  std::size_t recordCount;
  std::deque<Sample> samples;
  float speed = 0;
};
