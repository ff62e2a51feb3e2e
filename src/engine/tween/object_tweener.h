#pragma once

#include "engine/tween/tween_options.h"

/// Tweens of scene objects that take everything from their options. They run also while their object is
/// inactive, and end with it. A new move stops the object's earlier move, and a new rotation its earlier
/// rotation. The options of all:
///
///   "time"              seconds; 1 by default
///   "speed"             in its place: units, or degrees, per second
///   "delay"             seconds before the start
///   "easeType"          an `ObjectTweenEaseType`; linear by default
///   "isLocal"           positions and rotations are in the parent's space, not the world's
///   "onComplete"        a method called at the end on "onCompleteTarget"
///   "onCompleteParams"  its argument
///
/// Targets are the tweened object by default.
namespace ObjectTweener {

/// To "position"; or, given a "path" (a `std::vector<Vec3>`), in a smooth curve through its points.
void MoveTo(SceneObject& object, const TweenOptions& options);
/// To the Euler angles "rotation", the shorter way.
void RotateTo(SceneObject& object, const TweenOptions& options);
/// Calls "onUpdate" on "onUpdateTarget" with each value between "from" and "to": numbers or vectors.
void ValueTo(SceneObject& object, const TweenOptions& options);

/// Leaves the `TweenScheduler`'s tweens running. Stopped tweens do not complete.
void Stop(const SceneObject& object);

}  // namespace ObjectTweener
