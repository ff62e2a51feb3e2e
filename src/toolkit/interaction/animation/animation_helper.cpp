/*
 * Poses or starts an animation by writing one time, normalized time or speed to all its states.
 * The functions that pose play, sample and stop, in that order, while those that play on start
 * first and then sample.
 */
#include "toolkit/interaction/animation/animation_helper.h"

#include "engine/animation/animation.h"

namespace AnimationHelper {

namespace {

void SampleAtTime(Animation& animation, float time) {
  for (AnimationState& state : animation.States()) state.time = time;
  animation.Sample();
}

void SampleAtPercentage(Animation& animation, float percentage) {
  for (AnimationState& state : animation.States()) state.SetNormalizedTime(percentage);
  animation.Sample();
}

}  // namespace

void SetPlaySpeed(Animation& animation, float speed) {
  for (AnimationState& state : animation.States()) state.speed = speed;
}

void SetPlaySpeed(Animation& animation, float speed, std::string_view animationName, bool notAnimationName) {
  for (AnimationState& state : animation.States()) {
    // For "Walk" with the flag set, the state "Walk" gives true != true and is skipped, while
    // "Run" gives false != true and gets the speed.
    if ((state.Name() == animationName) != notAnimationName) state.speed = speed;
  }
}

void SetToTime(Animation& animation, float time) {
  // A clip that is already playing is kept; only an idle animation is started.
  if (!animation.IsPlaying()) animation.Play();
  SampleAtTime(animation, time);
  animation.Stop();
}

void SetToPercentage(Animation& animation, float percentage) {
  if (!animation.IsPlaying()) animation.Play();
  SampleAtPercentage(animation, percentage);
  animation.Stop();
}

void SetToEnd(Animation& animation) { SetToPercentage(animation, 1); }

void SetToPercentageAndPlay(Animation& animation, float percentage, float speed) {
  animation.Play();
  SetPlaySpeed(animation, speed);
  SampleAtPercentage(animation, percentage);
}

void SetToTimeAndPlay(Animation& animation, float time) {
  animation.Play();
  // Overrides a speed left on the states by an earlier call.
  SetPlaySpeed(animation, 1);
  SampleAtTime(animation, time);
}

}  // namespace AnimationHelper
