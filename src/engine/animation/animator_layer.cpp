/*
 * Keeps the playing states as a stack, oldest first, and turns it into events and a pose. `Enter`
 * pushes a state, and `DropHidden` removes those that a fully faded one covers. `Advance` moves
 * the stack on in time and may take a transition; `Shape` then blends the stack into the pose.
 */
#include "engine/animation/animator_layer.h"

#include <algorithm>
#include <cmath>

namespace {

/// Whether the transition may be taken in the step between two playing times. Played backwards, the exit
/// time counts from the end.
bool IsOpen(const StateMachine::Transition& transition, const Timeline& timeline, double from, double to) {
  if (!transition.exitTime || timeline.length == 0) return true;
  // Mirrors both times, so that the rest can assume forward play. With length 2 and exit time 0.9,
  // going from 0.3 to 0.1 becomes 1.7 to 1.9, which crosses 1.8.
  if (to < from) {
    from = timeline.length - from;
    to = timeline.length - to;
  }
  const double exit = *transition.exitTime * timeline.length;
  if (to < exit) return false;
  if (!timeline.loop) return true;
  // Open only in the step that crosses the exit moment of some lap. With length 2 and exit 1.8,
  // 3.7 to 3.9 gives floor(1.05) > floor(0.95).
  return std::floor((to - exit) / timeline.length) > std::floor((from - exit) / timeline.length);
}

bool Holds(const StateMachine::Transition& transition, const StateMachine::Parameters& parameters) {
  return std::ranges::all_of(transition.when, [&](const StateMachine::Condition& condition) {
    return condition.compare(parameters.at(condition.parameter), condition.value);
  });
}

}  // namespace

float AnimatorLayer::Playback::NormalizedTime() const {
  return state->timeline.length > 0 ? static_cast<float>(time / state->timeline.length) : 0;
}

AnimatorLayer::AnimatorLayer(const StateMachine::Layer& layer, AnimatedProperties& properties,
                             SceneObject& root, const StateMachine::Parameters& parameters)
    : weight(layer.weight), layer(&layer) {
  // Bindings follow the order of the states, since `Shape` looks them up by state index.
  for (const StateMachine::State& state : layer.states) {
    bindings.push_back(Within(state.name, [&] { return properties.Bind(*state.clip, root); }));
  }
  Enter(layer.defaultState, 0, 0, parameters);
}

bool AnimatorLayer::CrossFade(std::string_view stateName, float duration, float offset,
                              const StateMachine::Parameters& parameters) {
  const auto index = layer->IndexOf(stateName);
  if (!index) return false;
  const StateMachine::State& left = *playing.back().state;
  // The fade runs in real seconds: 0.25 of a clip of length 2 at rate 2 takes 0.25 s. A state
  // standing still counts as rate 1, which avoids dividing by zero.
  const float rate = std::abs(left.Rate(parameters));
  Enter(*index, duration * left.timeline.length / (rate > 0 ? rate : 1), offset, parameters);
  return true;
}

void AnimatorLayer::Enter(std::size_t state, float fadeDuration, float offset,
                          const StateMachine::Parameters& parameters) {
  const StateMachine::State& entered = layer->states[state];
  const float start = entered.Rate(parameters) < 0 ? 1 - offset : offset;
  playing.push_back(
      {.state = &entered, .time = start * entered.timeline.length, .fadeDuration = fadeDuration});
  DropHidden();
}

// The search always succeeds: the first state enters without a fade, so the oldest playback has
// weight 1. `base() - 1` is the covering playback itself, which stays.
void AnimatorLayer::DropHidden() {
  const auto covering = std::find_if(playing.rbegin(), playing.rend(),
                                     [](const Playback& playback) { return playback.Weight() == 1; });
  playing.erase(playing.begin(), covering.base() - 1);
}

void AnimatorLayer::Advance(float seconds, const StateMachine::Parameters& parameters,
                            std::vector<AnimationEvent>& passed) {
  if (seconds <= 0) return;
  const double before = playing.back().time;
  for (Playback& playback : playing) {
    const double to = playback.time + seconds * playback.state->Rate(parameters);
    // Only a playback's first step counts events right at its starting time; later steps would
    // otherwise repeat the one the last step ended on.
    for (const auto& passing : playback.state->timeline.EventsBetween(playback.time, to, playback.age == 0)) {
      if (weight > 0) passed.push_back(*passing.event);
    }
    playback.time = to;
    playback.age += seconds;
  }
  DropHidden();
  if (!Next()) TakeTransition(before, parameters);
}

void AnimatorLayer::TakeTransition(double before, const StateMachine::Parameters& parameters) {
  const StateMachine::State& state = *Current().state;
  for (const StateMachine::Transition& transition : state.transitions) {
    if (IsOpen(transition, state.timeline, before, Current().time) && Holds(transition, parameters)) {
      Enter(transition.to, transition.duration, 0, parameters);
      return;
    }
  }
}

void AnimatorLayer::Shape(AnimatedProperties::Pose& pose, const AnimatedProperties& properties) const {
  if (weight <= 0) return;
  AnimatedProperties::Pose shaped = pose, sampled;
  for (const Playback& playback : playing) {
    const StateMachine::State& state = *playback.state;
    // Each state samples from the incoming pose, not from the result of the state before it.
    sampled = pose;
    properties.Sample(sampled, *state.clip, bindings[&state - layer->states.data()],
                      state.timeline.ClipTime(playback.time), layer->additive);
    properties.Blend(shaped, sampled, playback.Weight());
  }
  properties.Blend(pose, shaped, weight);
}
