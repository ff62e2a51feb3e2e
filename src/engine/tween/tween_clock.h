#pragma once

/// The timing of a tween, in seconds.
struct TweenClock {
  static constexpr int kForever = -1;

  /// Of one pass. With 0 or less, the tween is over as soon as its delay is.
  float duration = 0;
  float delay = 0;
  int passes = 1;
  /// Every second pass runs backwards.
  bool pingPong = false;
  double elapsed = 0;

  bool HasBegun() const;
  bool IsOver() const;
  /// From 0 to 1 within a pass, before easing. Once over, exactly where the last pass ends.
  float Progress() const;
};
