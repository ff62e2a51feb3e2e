#pragma once

#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/core/ref.h"

class SceneObject;

/// The properties of an object and its descendants that some clips animate, each looked up once.
class AnimatedProperties {
 public:
  /// For each track of a clip, the number of its property.
  using Binding = std::vector<std::size_t>;
  /// A value for each property.
  using Pose = std::vector<Vec4>;

  /// Adds the properties that `clip` animates. Throws a `ContentError` for one that is not there.
  Binding Bind(const AnimationClip& clip, SceneObject& root);

  /// The values that the properties had when they were added.
  const Pose& Rest() const { return rest; }

  /// Writes the clip's values at `time`, and nothing else.
  void Apply(const AnimationClip& clip, const Binding& binding, float time) const;
  /// Writes every property, as far as any of the clips animates it.
  void Apply(const Pose& pose) const;

  /// Moves `pose` by `weight` of the way to `other`.
  void Blend(Pose& pose, const Pose& other, float weight) const;
  /// Lays the clip's values at `time` over `pose`; or adds their differences from the rest pose to it.
  void Sample(Pose& pose, const AnimationClip& clip, const Binding& binding, float time, bool additive) const;

 private:
  struct Slot {
    Ref<SceneObject> object;
    TrackTarget target;
    AnimationTrack::Axes animated;

    Vec4 Read() const;
    void Write(Vec4 value, AnimationTrack::Axes axes) const;
  };

  std::vector<Slot> slots;
  Pose rest;
};
