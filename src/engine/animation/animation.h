#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/animation/animated_properties.h"
#include "engine/scene/component.h"

/// One clip of an `Animation`, and how far it has got.
class AnimationState {
 public:
  AnimationState(std::string name, std::shared_ptr<const AnimationClip> clip)
      : name(std::move(name)), clip(std::move(clip)) {}

  const std::string& Name() const { return name; }
  float Length() const { return clip->timeline.length; }

  /// 0 at the start of the clip and 1 at its end.
  float NormalizedTime() const { return Length() > 0 ? static_cast<float>(time / Length()) : 0; }
  void SetNormalizedTime(float value) { time = value * Length(); }

  /// Seconds. It runs on across the laps of a loop.
  double time = 0;
  /// 0 holds the pose; below 0 plays backwards.
  float speed = 1;
  /// An enabled state is playing.
  bool enabled = false;

 private:
  friend class Animation;

  void Stop();

  std::string name;
  std::shared_ptr<const AnimationClip> clip;
  /// Made for the first pose.
  std::optional<AnimatedProperties::Binding> binding;
  /// The time up to which events have been sent, unless `time` has been set since.
  std::optional<double> reached;
};

/// Plays clips (see `AnimationClip`) on its object, one at a time:
///
///     "Animation": {"clip": "animation/bob"}
///     "Animation": {"clips": {"shake": "animation/shake", "wave": "model/pig#Wave"},
///                   "playAutomatically": false}
///
/// "clip" makes a state named "default". The default state is the one that "defaultClip" names, or else
/// the first. A clip that does not loop stops at its end and leaves the object in its last pose. An event
/// finds the object posed at its own moment, and its handler may do anything to the animation.
class Animation : public Component {
 public:
  enum class QueueMode {
    CompleteOthers,  // after what is playing and what is queued
    PlayNow,         // in their place
  };

  static void Describe(Type<Animation>& type);

  /// Adds a state, or gives the one of that name a new clip.
  void AddClip(std::string name, std::shared_ptr<const AnimationClip> clip);

  std::deque<AnimationState>& States() { return states; }
  /// Null when there is none of that name; `Missing` notes that.
  AnimationState* State(std::string_view name);

  /// Plays the default state.
  void Play();
  /// Plays the state from its present time, which is 0 after a stop. Stops the others and drops the queue.
  void Play(std::string_view name);
  /// Plays the state from its start when its turn comes.
  void PlayQueued(std::string_view name, QueueMode mode = QueueMode::CompleteOthers);
  /// Stops and rewinds every state and drops the queue. The object keeps its pose.
  void Stop();

  bool IsPlaying() const;
  bool IsPlaying(std::string_view name) const;

  /// Poses the object now, by the enabled states. No events are sent.
  void Sample();

  /// Plays the default state whenever the component becomes active.
  bool playAutomatically = true;

 private:
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void AnimationUpdate() override;

  void CheckClips() const;
  void Pose(AnimationState& state);
  void Advance(AnimationState& state, float seconds);
  void MoveTo(AnimationState& state, double time, bool ends);
  void PlayNextQueued();

  std::deque<AnimationState> states;
  std::string defaultClip;
  std::deque<std::string> queue;
  AnimatedProperties properties;
};
