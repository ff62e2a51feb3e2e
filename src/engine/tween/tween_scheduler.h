#pragma once

#include <string>

#include "engine/tween/tween_options.h"

/// Tweens of scene objects that take their target and their seconds as arguments. Those of one object run
/// side by side, also while it is inactive, and end with it. Each starts from where the object is when
/// its delay is over. The options:
///
///   "delay"             seconds before the start
///   "ease"              a `ScheduledTweenEaseType` or an `AnimationCurve` over 0 to 1; linear by default
///   "loopType"          `clamp` starts each pass anew, `pingPong` runs every second pass backwards
///   "repeat"            the number of passes; without it a loop never ends
///   "onUpdate"          a method called on "onUpdateTarget" at each step, with the eased progress
///   "onComplete"        a method called at the end on "onCompleteTarget" and on every object below it
///   "onCompleteParam"   its argument
///
/// Both targets are the tweened object by default.
namespace TweenScheduler {

void Move(SceneObject& object, Vec3 to, float time, const TweenOptions& options = {});
void MoveLocal(SceneObject& object, Vec3 to, float time, const TweenOptions& options = {});
/// These leave the other two coordinates free.
void MoveLocalX(SceneObject& object, float to, float time, const TweenOptions& options = {});
void MoveLocalY(SceneObject& object, float to, float time, const TweenOptions& options = {});
void MoveLocalZ(SceneObject& object, float to, float time, const TweenOptions& options = {});

void Scale(SceneObject& object, Vec3 to, float time, const TweenOptions& options = {});

/// To Euler angles in the world, the shorter way.
void Rotate(SceneObject& object, Vec3 to, float time, const TweenOptions& options = {});
/// One of those angles, the shorter way. A half turn back to 0 retraces the half turn to 180.
void RotateZ(SceneObject& object, float to, float time, const TweenOptions& options = {});
/// By any number of degrees, around the world's `axis` through `point`.
void RotateAround(SceneObject& object, Vec3 point, Vec3 axis, float degrees, float time,
                  const TweenOptions& options = {});

/// Calls `method` on the object with each value.
void Value(SceneObject& object, std::string method, float from, float to, float time,
           const TweenOptions& options = {});

/// These two know nothing of the `ObjectTweener`'s tweens. Cancelled tweens do not complete.
void Cancel(const SceneObject& object);
bool IsTweening(const SceneObject& object);

}  // namespace TweenScheduler
