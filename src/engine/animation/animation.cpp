/*
 * Plays clips as states, of which `Play` and the queue enable one at a time. An update advances
 * the enabled states and sends the events they pass, with the object posed at the time of each. It
 * then starts the next queued name if nothing is playing, and poses the object again. A state's
 * clip is bound on its first pose, through property slots that the states share.
 */
#include "engine/animation/animation.h"

#include <algorithm>
#include <utility>

#include "engine/core/missing.h"
#include "engine/core/time.h"
#include "engine/io/resources.h"

namespace {

using ClipPointer = std::shared_ptr<AnimationClip>;

/// The field "clips".
struct NamedClips {
  // Kept in the order that `Members` gives, since the first state added is the default when
  // `defaultClip` is empty.
  std::vector<std::pair<std::string, ClipPointer>> clips;

  static NamedClips Read(const Data& data) {
    NamedClips named;
    for (const auto& [name, clip] : data.Members())
      named.clips.emplace_back(name, data.Get<ClipPointer>(name));
    return named;
  }
};

void AddClips(Animation& animation, const NamedClips& named) {
  for (const auto& [name, clip] : named.clips) animation.AddClip(name, clip);
}

}  // namespace

void AnimationState::Stop() {
  enabled = false;
  time = 0;
  // An empty `reached` differs from any `time`, so events at 0 are sent again on the next run.
  reached.reset();
}

void Animation::Describe(Type<Animation>& type) {
  type.Property(
      "clip", [](const Animation&) { return ClipPointer(); },
      [](Animation& self, ClipPointer clip) { self.AddClip("default", std::move(clip)); });
  type.Property(
      "clips", [](const Animation&) { return NamedClips(); }, AddClips);
  type.Field("defaultClip", &Animation::defaultClip)
      .Field("playAutomatically", &Animation::playAutomatically);
  type.State("isPlaying", [](const Animation& self) { return self.IsPlaying(); });
  type.Check(&Animation::CheckClips);
}

void Animation::CheckClips() const {
  if (!defaultClip.empty() && std::ranges::count(states, defaultClip, &AnimationState::name) == 0) {
    throw ContentError("the default clip \"{}\" is none of the clips", defaultClip);
  }
  // Binds to a local set of properties, so the check leaves `properties` and the states' bindings
  // as they were.
  AnimatedProperties trial;
  for (const AnimationState& state : states) {
    Within(state.name, [&] {
      trial.Bind(*state.clip, Object());
      for (const AnimationEvent& event : state.clip->timeline.events) event.Check(Object());
    });
  }
}

// A new clip replaces the whole state: one playing at 0.7 is then disabled, at 0, with speed 1 and
// no binding. `push_back` on a deque leaves pointers to the other states valid, which
// `AnimationUpdate` relies on when a handler adds a clip.
void Animation::AddClip(std::string name, std::shared_ptr<const AnimationClip> clip) {
  if (!clip) throw ContentError("the state \"{}\" needs a clip", name);
  const auto known = std::ranges::find(states, name, &AnimationState::name);
  AnimationState state(std::move(name), std::move(clip));
  if (known == states.end()) {
    states.push_back(std::move(state));
  } else {
    *known = std::move(state);
  }
}

AnimationState* Animation::State(std::string_view name) {
  const auto found = std::ranges::find(states, name, &AnimationState::name);
  if (found != states.end()) return &*found;
  Missing::Note(fmt::format("animation {} of {}", name, Object().name));
  return nullptr;
}

void Animation::Play() {
  if (!states.empty()) Play(defaultClip.empty() ? states.front().name : defaultClip);
}

void Animation::Play(std::string_view name) {
  AnimationState* chosen = State(name);
  if (!chosen) return;
  for (AnimationState& state : states) {
    if (&state != chosen) state.Stop();
  }
  chosen->enabled = true;
  queue.clear();
}

void Animation::PlayQueued(std::string_view name, QueueMode mode) {
  if (!State(name)) return;
  if (mode == QueueMode::PlayNow) Stop();
  queue.emplace_back(name);
  PlayNextQueued();
}

void Animation::PlayNextQueued() {
  if (queue.empty() || IsPlaying()) return;
  // `PlayQueued` queues only names that `State` has found, so the result is used without a null
  // check.
  AnimationState& next = *State(queue.front());
  queue.pop_front();
  next.Stop();
  next.enabled = true;
}

void Animation::Stop() {
  for (AnimationState& state : states) state.Stop();
  queue.clear();
}

bool Animation::IsPlaying() const { return std::ranges::any_of(states, &AnimationState::enabled); }

bool Animation::IsPlaying(std::string_view name) const {
  return std::ranges::any_of(
      states, [&](const AnimationState& state) { return state.enabled && state.name == name; });
}

void Animation::Sample() {
  for (AnimationState& state : states) {
    if (state.enabled) Pose(state);
  }
}

void Animation::Pose(AnimationState& state) {
  if (!state.binding) state.binding = properties.Bind(*state.clip, Object());
  properties.Apply(*state.clip, *state.binding, state.clip->timeline.ClipTime(state.time));
}

void Animation::OnEnable() {
  if (playAutomatically && !IsPlaying()) Play();
}

void Animation::AnimationUpdate() {
  // What an event's handler starts is shown at once, but moves only from the next frame on.
  std::vector<AnimationState*> playing;
  for (AnimationState& state : states) {
    if (state.enabled) playing.push_back(&state);
  }
  for (AnimationState* state : playing) {
    if (state->enabled) Advance(*state, Time::Delta() * state->speed);
  }
  PlayNextQueued();
  Sample();
}

void Animation::Advance(AnimationState& state, float seconds) {
  if (seconds == 0) return;
  const auto clip = state.clip;  // A handler may replace it.
  const Timeline& timeline = clip->timeline;
  // With length 1 and no loop, a state at 0.9 moved by 0.2 has `unbounded` 1.1 and stops at 1; one
  // at 0.1 moved by -0.2 stops at 0. With a loop, `to` is `unbounded` and the time runs on.
  const double end = seconds > 0 ? timeline.length : 0, unbounded = state.time + seconds;
  const bool ends = !timeline.loop && (seconds > 0 ? Time::Reached(unbounded, end) : unbounded <= end);
  const double to = ends ? end : unbounded;
  const float speed = state.speed;

  const auto passed = timeline.EventsBetween(state.time, to, state.reached != state.time);
  for (auto passing = passed.begin(); passing != passed.end();) {
    const double time = passing->time;
    const bool atEnd = ends && time == to;
    // At the end the state is stopped before the handlers run, so one of them can play it again
    // without the stop undoing that.
    MoveTo(state, time, atEnd);
    for (; passing != passed.end() && passing->time == time; ++passing) passing->event->Send(Object());
    // A handler that stops, holds or moves the state has the last word.
    if (atEnd || !state.enabled || state.time != time || state.speed != speed) return;
  }
  if (ends) {
    MoveTo(state, to, true);
  } else {
    state.reached = state.time = to;
  }
}

void Animation::MoveTo(AnimationState& state, double time, bool ends) {
  state.reached = state.time = time;
  // Posed before the stop, which sets `time` to 0 and would make this show the clip's start.
  Pose(state);
  if (ends) state.Stop();
}
