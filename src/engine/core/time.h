#pragma once

#include <cstdint>

/// The game's clock, in seconds. It only moves when the frame loop hands it a frame's duration.
class Time {
 public:
  static constexpr float kFixedDelta = 1.F / 60;  // one physics step

  /// Game time: real time multiplied by the scale. `Delta` is 0 while the scale is.
  static double Now() { return now; }
  static float Delta() { return delta; }

  static double RealNow() { return realNow; }
  static float RealDelta() { return realDelta; }

  static float Scale() { return scale; }
  static void SetScale(float value) { scale = value; }

  static std::uint64_t Frame() { return frame; }

  /// Whether `now` has reached `due`, forgiving the rounding of summed frame times.
  static constexpr bool Reached(double now, double due) { return now >= due - 1e-4; }

  /// Begins a frame and gives the number of physics steps that are due in it.
  static int Advance(float realSeconds);

 private:
  static inline double now = 0, realNow = 0, physicsNow = 0;
  static inline float delta = 0, realDelta = 0, scale = 1;
  static inline std::uint64_t frame = 0;
};
