#pragma once

#include <string>
#include <vector>

#include "engine/core/type.h"

class SceneObject;

/// A call by name that an animation makes as it passes a moment, on the animated object and every
/// object above it: `{"time": 0.2, "method": "OnStep", "argument": "left"}`. The argument is optional.
struct AnimationEvent {
  float time = 0;  // seconds into the clip
  std::string method;
  Argument argument;

  static AnimationEvent Read(const Data& data);

  /// Throws a `ContentError` when nothing would receive it.
  void Check(const SceneObject& animated) const;
  void Send(SceneObject& animated) const;
};

/// The length of an animation and the events along it. A playing time runs on across the laps of a loop.
struct Timeline {
  struct Passing {
    double time;
    const AnimationEvent* event;
  };

  float length = 0;  // seconds
  bool loop = false;
  /// An event beyond the length comes at the end.
  std::vector<AnimationEvent> events;

  /// The moment of the clip that shows at a playing time.
  float ClipTime(double time) const;
  /// The events met on the way between two playing times, forwards or backwards, in the order met.
  /// Those right at `from` count only for a way that `begins` there.
  std::vector<Passing> EventsBetween(double from, double to, bool begins) const;
};
