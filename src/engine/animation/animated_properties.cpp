/*
 * Carries values from animation clips to the scene objects they animate. Bind gives each distinct
 * target one slot, shared by all clips that name it, and returns the slot index for each track of
 * the clip. A clip can then be applied directly, or sampled into a pose, blended with others and
 * written in one go. A pose, the slots and the rest values run parallel, so one index serves all
 * three.
 */
#include "engine/animation/animated_properties.h"

#include <algorithm>

#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace {

using Property = TrackTarget::Property;

// An empty object name means the root itself. The checks for renderer and material belong here
// because Slot::Read uses both without asking again.
SceneObject& FindTarget(const TrackTarget& target, SceneObject& root) {
  SceneObject* object = target.object.empty() ? &root : root.Find(target.object);
  if (!object) throw ContentError("there is no \"{}\" to animate below this object", target.object);
  if (target.property == Property::Color && !object->Get<Renderer>()) {
    throw ContentError("\"{}\" has no renderer whose colour could be animated", object->name);
  }
  if (target.property == Property::Material) {
    const Renderer* renderer = object->Get<Renderer>();
    if (!renderer || !renderer->SharedMaterial() ||
        !renderer->SharedMaterial()->Has(target.materialProperty)) {
      throw ContentError("\"{}\" has no material with \"{}\"", object->name, target.materialProperty);
    }
  }
  return *object;
}

Vec4 Blended(Property property, Vec4 from, Vec4 to, float weight) {
  if (property != Property::Rotation) return Lerp(from, to, weight);
  // A rotation and its negative are the same turn, so the sign is flipped to blend the short way
  // round. Without that, halfway from (0, 0, 0, 1) to (0, 0, 0, -1) would be the zero vector,
  // which cannot be normalised.
  return glm::normalize(Lerp(from, glm::dot(from, to) < 0 ? -to : to, weight));
}

/// `base`, changed by as much as `value` differs from `rest`.
Vec4 Added(Property property, Vec4 base, Vec4 value, Vec4 rest) {
  // With base 5, value 3 and rest 2 the result is 6. A value equal to its rest changes nothing,
  // and the same holds for rotations below.
  if (property != Property::Rotation) return base + (value - rest);
  return PackRotation(UnpackRotation(base) * Inverse(UnpackRotation(rest)) * UnpackRotation(value));
}

}  // namespace

AnimatedProperties::Binding AnimatedProperties::Bind(const AnimationClip& clip, SceneObject& root) {
  Binding binding;
  for (const AnimationTrack& track : clip.tracks) {
    auto slot = std::ranges::find(slots, track.target, &Slot::target);
    if (slot == slots.end()) {
      // FindTarget runs before the insertion, so when it throws, slots and rest still have the
      // same length.
      slot = slots.insert(slot, {&FindTarget(track.target, root), track.target});
      // The rest value is what the object holds when its target is first bound. Later clips with
      // the same target keep that value.
      rest.push_back(slot->Read());
    }
    // Gathers the axes written by any bound clip, since a blended pose no longer tells which clip
    // a value came from.
    slot->animated |= track.Written();
    binding.push_back(slot - slots.begin());
  }
  return binding;
}

// The binding must be the one that Bind made for this same clip, as tracks and indices are paired
// by position.
void AnimatedProperties::Apply(const AnimationClip& clip, const Binding& binding, float time) const {
  for (std::size_t i = 0; i < binding.size(); ++i) {
    const AnimationTrack& track = clip.tracks[i];
    slots[binding[i]].Write(track.Sample(time, rest[binding[i]]), track.Written());
  }
}

void AnimatedProperties::Apply(const Pose& pose) const {
  for (std::size_t i = 0; i < slots.size(); ++i) slots[i].Write(pose[i], slots[i].animated);
}

void AnimatedProperties::Blend(Pose& pose, const Pose& other, float weight) const {
  // At full weight the other pose replaces this one outright. Below that, both need a value for
  // every slot.
  if (weight >= 1) {
    pose = other;
    return;
  }
  for (std::size_t i = 0; i < slots.size(); ++i)
    pose[i] = Blended(slots[i].target.property, pose[i], other[i], weight);
}

void AnimatedProperties::Sample(Pose& pose, const AnimationClip& clip, const Binding& binding, float time,
                                bool additive) const {
  for (std::size_t i = 0; i < binding.size(); ++i) {
    const AnimationTrack& track = clip.tracks[i];
    const std::size_t slot = binding[i];
    const Vec4 value = track.Sample(time, rest[slot]);
    // Slots that the clip does not name keep their value, and so do unwritten axes when the clip
    // is not additive.
    pose[slot] = additive ? Added(track.target.property, pose[slot], value, rest[slot])
                          : WithAxes(pose[slot], value, track.Written());
  }
}

Vec4 AnimatedProperties::Slot::Read() const {
  switch (target.property) {
    case Property::Position:
      return {object->LocalPosition(), 0};
    case Property::Rotation:
      return PackRotation(object->LocalRotation());
    case Property::Scale:
      return {object->LocalScale(), 0};
    case Property::Active:
      // The flag is blended like any number, and Write counts 0.5 and above as active. Fading from
      // active to inactive thus switches the object off just past the halfway point.
      return Vec4(object->IsActiveSelf() ? 1.F : 0.F);
    case Property::Color:
      return PackColor(object->Get<Renderer>()->color);
    case Property::Material:
      return object->Get<Renderer>()->SharedMaterial()->GetVector(target.materialProperty);
  }
  return {};
}

void AnimatedProperties::Slot::Write(Vec4 value, AnimationTrack::Axes axes) const {
  // A renderer may be destroyed apart from its object, which leaves nothing to write to.
  const bool ofRenderer = target.property == Property::Color || target.property == Property::Material;
  if (!object || (ofRenderer && !object->Get<Renderer>())) return;
  // Axes that are not written keep what the object holds now. If only y is written, (9, 2, 9) onto
  // (1, 5, 3) gives (1, 2, 3).
  if (!axes.all()) value = WithAxes(Read(), value, axes);
  switch (target.property) {
    case Property::Position:
      return object->SetLocalPosition(value);
    case Property::Rotation:
      return object->SetLocalRotation(UnpackRotation(value));
    case Property::Scale:
      return object->SetLocalScale(value);
    case Property::Active:
      return object->SetActive(value.x >= 0.5F);
    case Property::Color:
      object->Get<Renderer>()->color = UnpackColor(value);
      return;
    case Property::Material:
      return object->Get<Renderer>()->OwnMaterial().SetVector(target.materialProperty, value);
  }
}
