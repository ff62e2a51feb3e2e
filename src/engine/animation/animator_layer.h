#pragma once

#include <vector>

#include "engine/animation/animated_properties.h"
#include "engine/animation/state_machine.h"

/// One layer of a state machine as it plays on one object.
class AnimatorLayer {
 public:
  /// A state that is playing.
  struct Playback {
    const StateMachine::State* state;
    /// Seconds into the clip, running on across laps and past the end.
    double time = 0;
    float fadeDuration = 0;
    float age = 0;

    float NormalizedTime() const;
    /// How far it has faded in over those before it.
    float Weight() const { return age < fadeDuration ? age / fadeDuration : 1; }
  };

  /// Starts in the default state. `layer` must outlive it.
  AnimatorLayer(const StateMachine::Layer& layer, AnimatedProperties& properties, SceneObject& root,
                const StateMachine::Parameters& parameters);

  /// During a fade, the state being left.
  const Playback& Current() const { return playing[playing.size() - (Next() ? 2 : 1)]; }
  /// The state being faded to, or null.
  const Playback* Next() const { return playing.size() > 1 ? &playing.back() : nullptr; }

  /// Both numbers are as for `Animator::CrossFade`. False when the layer has no such state.
  bool CrossFade(std::string_view stateName, float duration, float offset,
                 const StateMachine::Parameters& parameters);

  /// Moves on, takes a transition if one is due, and appends the events that were passed.
  void Advance(float seconds, const StateMachine::Parameters& parameters,
               std::vector<AnimationEvent>& passed);

  /// Adds this layer to the pose of the layers before it.
  void Shape(AnimatedProperties::Pose& pose, const AnimatedProperties& properties) const;

  float weight;

 private:
  void Enter(std::size_t state, float fadeDuration, float offset, const StateMachine::Parameters& parameters);
  void DropHidden();
  void TakeTransition(double before, const StateMachine::Parameters& parameters);

  const StateMachine::Layer* layer;
  std::vector<AnimatedProperties::Binding> bindings;  // one for each state
  /// Oldest first. A fade that interrupts a fade lies on top of it, so nothing ever jumps.
  std::vector<Playback> playing;
};
