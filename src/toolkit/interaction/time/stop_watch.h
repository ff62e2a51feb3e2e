#pragma once

#include "engine/core/time.h"

/// Measures real time, which the time scale does not affect.
class StopWatch {
 public:
  void Reset() { lastTime = Time::RealNow(); }
  /// Seconds since it was made or reset.
  float GetTime() const { return static_cast<float>(Time::RealNow() - lastTime); }

 private:
  double lastTime = Time::RealNow();
};
