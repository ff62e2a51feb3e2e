/*
 * Turns each request into a `Tween` and starts it with the object as its owner. The public
 * functions differ in the motion they pass to `Schedule`, which adds the clock, the ease and the
 * callbacks from the options. Motions that depend on the object's state are built when the delay
 * is over, so they read their starting values then. They hold the object by plain reference, which
 * relies on a tween not being advanced once its owner is gone.
 */
#include "engine/tween/tween_scheduler.h"

#include <cmath>

#include "engine/tween/motions.h"

namespace {

using Motions::Between;
using Motions::Space;

// One group for every kind of motion, so that `Cancel` ends all of an object's tweens from here at
// once.
const TweenGroup scheduled;

// A curve is copied into the returned function, so the options need not outlive the tween. A type
// is matched to an `Ease` by its name, and one without a namesake there becomes linear.
std::function<float(float)> EaseOf(const TweenOptions& options) {
  if (const auto* curve = options.Find<AnimationCurve>("ease")) {
    return std::bind_front(&AnimationCurve::Evaluate, *curve);
  }
  const auto* type = options.Find<ScheduledTweenEaseType>("ease");
  const auto ease = type ? ParseEnum<Ease>(EnumName(*type)) : std::nullopt;
  return std::bind_front(Eased, ease.value_or(Ease::linear));
}

// An explicit "repeat" overrides the endless default of a loop. `pingPong` with 2 passes goes
// there and back once and ends where it began.
TweenClock ClockOf(float time, const TweenOptions& options) {
  const auto* loopType = options.Find<ScheduledTweenEaseType>("loopType");
  const bool pingPong = loopType && *loopType == ScheduledTweenEaseType::pingPong;
  const bool loops = pingPong || (loopType && *loopType == ScheduledTweenEaseType::clamp);
  return {.duration = time,
          .delay = options.Get("delay", 0.F),
          .passes = options.Get("repeat", loops ? TweenClock::kForever : 1),
          .pingPong = pingPong};
}

// The options are read here, before the delay, so later changes to them have no effect on the
// tween. Callback targets are kept as `Ref`, because they may be other objects that are destroyed
// while the tween runs; the call is then skipped.
void Schedule(SceneObject& object, float time, const TweenOptions& options,
              std::function<Tween::Motion()> begin) {
  Tween tween{.clock = ClockOf(time, options), .begin = std::move(begin)};
  tween.ease = EaseOf(options);
  if (const auto method = options.Get<std::string>("onUpdate", ""); !method.empty()) {
    tween.onUpdate = [method,
                      target = Ref<SceneObject>(options.Get("onUpdateTarget", &object))](float progress) {
      if (target) target->Send(method, progress);
    };
  }
  if (const auto method = options.Get<std::string>("onComplete", ""); !method.empty()) {
    tween.onComplete = [method, target = Ref<SceneObject>(options.Get("onCompleteTarget", &object)),
                        argument = options.GetArgument("onCompleteParam")] {
      if (target) target->Broadcast(method, argument);
    };
  }
  scheduled.Start(&object, std::move(tween));
}

// Reads the position anew at each step and replaces one coordinate, so that tweens of the other
// axes can run at the same time. The motion's distance stays 0, as these tweens go by time and set
// no speed.
Tween::Motion MoveAlong(SceneObject& object, int axis, float to) {
  return {[&object, axis, to, from = object.LocalPosition()[axis]](float progress) {
    Vec3 position = object.LocalPosition();
    position[axis] = Between(from, to, progress);
    object.SetLocalPosition(position);
  }};
}

Tween::Motion Resize(SceneObject& object, Vec3 to) {
  return {[&object, to, from = object.LocalScale()](float progress) {
    object.SetLocalScale(Between(from, to, progress));
  }};
}

/// The shorter turn. Rounding must not pick the way of a half turn: it goes up to a positive angle and
/// down to any other.
float TurnBetween(float from, float to) {
  const float turn = DeltaAngle(from, to);
  const bool isHalf = std::abs(turn) > 179.9F;
  // From 0 to 180, a turn rounded to -179.95 becomes 180.05; from 180 to 0, a turn of 180 becomes
  // -180.
  return isHalf && (turn > 0) != (to > 0) ? turn - std::copysign(360.F, turn) : turn;
}

// Adds to the angles kept from the start instead of reading them back, since a rotation can be
// written as more than one set of Euler angles. Each step therefore overwrites any other turning
// of the object.
Tween::Motion TurnAbout(SceneObject& object, int axis, float to) {
  const Vec3 from = object.EulerAngles();
  return {[&object, axis, from, turn = TurnBetween(from[axis], to)](float progress) {
    Vec3 angles = from;
    angles[axis] += turn * progress;
    object.SetRotation(FromEuler(angles));
  }};
}

// Applies the whole angle so far to the starting arm and rotation, so that rounding does not build
// up from step to step. It also allows more than a full turn: 450 degrees are at 225 halfway.
Tween::Motion Orbit(SceneObject& object, Vec3 point, Vec3 axis, float degrees) {
  return {[=, &object, arm = object.Position() - point, from = object.Rotation()](float progress) {
    const Quat turn = AngleAxis(degrees * progress, axis);
    object.SetPosition(point + Rotate(turn, arm));
    // Multiplying from the left turns the object about the world's axis, not its own.
    object.SetRotation(turn * from);
  }};
}

}  // namespace

namespace TweenScheduler {

void Move(SceneObject& object, Vec3 to, float time, const TweenOptions& options) {
  Schedule(object, time, options, [&object, to] { return Motions::Move(object, {to}, Space::World); });
}

void MoveLocal(SceneObject& object, Vec3 to, float time, const TweenOptions& options) {
  Schedule(object, time, options, [&object, to] { return Motions::Move(object, {to}, Space::Local); });
}

void MoveLocalX(SceneObject& object, float to, float time, const TweenOptions& options) {
  Schedule(object, time, options, [&object, to] { return MoveAlong(object, 0, to); });
}

void MoveLocalY(SceneObject& object, float to, float time, const TweenOptions& options) {
  Schedule(object, time, options, [&object, to] { return MoveAlong(object, 1, to); });
}

void MoveLocalZ(SceneObject& object, float to, float time, const TweenOptions& options) {
  Schedule(object, time, options, [&object, to] { return MoveAlong(object, 2, to); });
}

void Scale(SceneObject& object, Vec3 to, float time, const TweenOptions& options) {
  Schedule(object, time, options, [&object, to] { return Resize(object, to); });
}

void Rotate(SceneObject& object, Vec3 to, float time, const TweenOptions& options) {
  Schedule(object, time, options,
           [&object, to] { return Motions::Turn(object, FromEuler(to), Space::World); });
}

void RotateZ(SceneObject& object, float to, float time, const TweenOptions& options) {
  Schedule(object, time, options, [&object, to] { return TurnAbout(object, 2, to); });
}

void RotateAround(SceneObject& object, Vec3 point, Vec3 axis, float degrees, float time,
                  const TweenOptions& options) {
  Schedule(object, time, options, [=, &object] { return Orbit(object, point, axis, degrees); });
}

void Value(SceneObject& object, std::string method, float from, float to, float time,
           const TweenOptions& options) {
  // Both ends are given, so nothing has to wait for the delay: the motion is built now and handed
  // out as a copy.
  Tween::Motion motion{[&object, method = std::move(method), from, to](float progress) {
    object.Send(method, Between(from, to, progress));
  }};
  Schedule(object, time, options, [motion = std::move(motion)] { return motion; });
}

// Also ends tweens that are still waiting out their delay.
void Cancel(const SceneObject& object) { scheduled.Cancel(&object); }

// Stays true for an endless loop until it is cancelled.
bool IsTweening(const SceneObject& object) { return scheduled.IsTweening(&object); }

}  // namespace TweenScheduler
