/*
 * Samples a track by laying the values of its parts, in order, over the rest value of the
 * property.
 */
#include "engine/animation/animation_track.h"

Vec4 WithAxes(Vec4 base, Vec4 value, AnimationTrack::Axes axes) {
  for (int axis = 0; axis < 4; ++axis) {
    if (axes[axis]) base[axis] = value[axis];
  }
  return base;
}

AnimationTrack::Axes AnimationTrack::Written() const {
  // The four numbers of a quaternion depend on each other, so keys for `rotation.y` alone still
  // write all four.
  if (target.property == TrackTarget::Property::Rotation) return kAllAxes;
  Axes axes;
  for (const Part& part : parts) axes |= part.axes;
  return axes;
}

Vec4 AnimationTrack::Sample(float time, Vec4 rest) const {
  Vec4 value = euler ? Vec4(ToEuler(UnpackRotation(rest)), 0) : rest;
  for (const Part& part : parts) value = WithAxes(value, part.curve.Evaluate(time), part.axes);
  if (target.property != TrackTarget::Property::Rotation) return value;
  return euler ? PackRotation(FromEuler(value)) : glm::normalize(value);
}
