/*
 * Maps a running playing time to a moment of the clip, and finds the events between two such
 * times. Events are read from data, checked against the objects that could receive them, and sent
 * by name.
 */
#include "engine/animation/timeline.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene_object.h"

AnimationEvent AnimationEvent::Read(const Data& data) {
  data.AllowOnly({"time", "method", "argument"});
  AnimationEvent event{data.Get<float>("time"), data.Get<std::string>("method"),
                       data["argument"].As<Argument>()};
  if (event.time < 0) throw ContentError("the event \"{}\" has a negative time", event.method);
  return event;
}

// Accepts a method answered by the object itself or by any of its ancestors.
void AnimationEvent::Check(const SceneObject& animated) const {
  for (const SceneObject* object = &animated; object; object = object->Parent()) {
    if (object->Answers(method)) return;
  }
  throw ContentError("nothing on this object or above it has the event's method \"{}\"", method);
}

void AnimationEvent::Send(SceneObject& animated) const { animated.SendUpwards(method, argument); }

// With a looping length of 2, time 5 shows 1 and -0.5 shows 1.5. A time of exactly one length
// shows the end rather than the start, which is where backward play enters.
float Timeline::ClipTime(double time) const {
  if (!loop || length == 0 || time == length) return std::clamp(static_cast<float>(time), 0.F, length);
  return static_cast<float>(time - std::floor(time / length) * length);
}

// Looks at every lap the way touches. With a looping length of 2 and an event at 0.5, going from
// 1.8 to 2.6 tries 0.5 and 2.5 and keeps 2.5. The results point into `events`, so they last only
// while that list is unchanged.
std::vector<Timeline::Passing> Timeline::EventsBetween(double from, double to, bool begins) const {
  const double low = std::min(from, to), high = std::max(from, to);
  const bool laps = loop && length > 0;
  const int firstLap = laps ? static_cast<int>(std::floor(low / length)) : 0;
  const int lastLap = laps ? static_cast<int>(std::floor(high / length)) : 0;

  std::vector<Passing> passed;
  for (int lap = firstLap; lap <= lastLap; ++lap) {
    for (const AnimationEvent& event : events) {
      const double time = lap * static_cast<double>(length) + std::min(event.time, length);
      if (time >= low && time <= high && (begins || time != from)) passed.push_back({time, &event});
    }
  }
  // Distance from the start gives the order met in both directions; events at the same moment keep
  // their listed order.
  std::ranges::stable_sort(passed, {},
                           [from](const Passing& passing) { return std::abs(passing.time - from); });
  return passed;
}
