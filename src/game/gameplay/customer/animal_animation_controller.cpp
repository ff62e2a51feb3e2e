/*
 * Turns requests for a customer's states into animator cross-fades and times its leans with a
 * countdown. `StartLean` sets `leaning`, slides the object and starts the countdown; `Update` runs
 * that down, and `ChangeToLayer` then fixes the pose by layer weights, frees the other states and
 * raises `OnLeanFinish`. `Update` must therefore run each frame, or a lean would never end and
 * `CrossFade` would go on dropping requests.
 */
#include "game/gameplay/customer/animal_animation_controller.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/tween/tween_scheduler.h"

namespace {

constexpr int kBaseLayer = 0;
constexpr int kLeftLayer = 1;
constexpr int kRightLayer = 2;

// The lengths of the lean clips, in seconds.
constexpr float kLeanTime = 0.733F;
constexpr float kLeanBackTime = 0.933F;

constexpr float kHappyChance = 0.8F;

}  // namespace

AnimalAnimationController::AnimalAnimationController(Animator* player) : animator(player) {
  SetParameter("licklip", false);
}

void AnimalAnimationController::Update() {
  if (enableRandomAnimation) ChangeRandomValue();
  if (!waiting) return;
  if (countDown >= 0) {
    countDown -= Time::Delta();
  } else {
    // Cleared before the call, because a handler of `OnLeanFinish` may start the next lean, which
    // sets it again.
    waiting = false;
    ChangeToLayer();
  }
}

void AnimalAnimationController::DisableRandomAnimation() {
  enableRandomAnimation = false;
  SetParameter("random", 1);
}

void AnimalAnimationController::Amazing(int index) {
  if (IsPlaying("Idle")) CrossFade(fmt::format("Amazing{}", index));
}

void AnimalAnimationController::Cheer() {
  if (animator) animator->CrossFade("Cheer", 0.1F);
}

void AnimalAnimationController::Eat() {
  SetParameter("happy", Random::Value() < kHappyChance);
  CrossFade("Chew");
}

void AnimalAnimationController::LickLips(bool burp) {
  SetParameter("licklip", true);
  SetParameter("burp", burp);
  CrossFade("Lick");
}

void AnimalAnimationController::LeanToLeft(float distance) {
  StartLean("LeanLeft", distance, kLeanTime, kLeftLayer);
}

void AnimalAnimationController::LeanToRight(float distance) {
  StartLean("LeanRight", distance, kLeanTime, kRightLayer);
}

void AnimalAnimationController::LeanBack() {
  // The weights still show the last finished lean, as they change only in `ChangeToLayer`; they
  // tell which way back to play.
  const bool fromLeft = animator && animator->LayerWeight(kLeftLayer) > 0;
  StartLean(fromLeft ? "LeftBack" : "RightBack", 0, kLeanBackTime, kBaseLayer);
}

void AnimalAnimationController::Wait(float time) {
  countDown = time;
  waiting = true;
}

void AnimalAnimationController::CrossFade(std::string_view name) {
  if (!animator || leaning) return;
  animator->CrossFade(name, 0.3F, kBaseLayer, 0.1F);
  OnAnimationStart.Raise();
}

bool AnimalAnimationController::IsPlaying(std::string_view name) const {
  return animator && (animator->CurrentState() == name || animator->NextState() == name);
}

void AnimalAnimationController::SetParameter(std::string_view name, float value) {
  if (animator) animator->SetFloat(name, value);
}

void AnimalAnimationController::ChangeRandomValue() {
  if (changeRandomTime > 0) {
    changeRandomTime -= Time::Delta();
  } else {
    changeRandomTime = 1;
    SetParameter("random", Random::Value());
  }
}

// The countdown starts before the animator check, so `OnLeanFinish` comes even when there is
// nothing to animate.
void AnimalAnimationController::StartLean(std::string_view state, float x, float time, int poseLayer) {
  leaning = true;
  targetLayer = poseLayer;
  Wait(time);
  if (!animator) return;
  animator->CrossFade(state, 0);
  TweenScheduler::MoveLocalX(animator->Object(), x, time);
}

void AnimalAnimationController::ChangeToLayer() {
  if (animator) {
    // Target 1 gives the left layer weight 1 and the right 0; target 0, after leaning back, clears
    // both.
    for (const int layer : {kLeftLayer, kRightLayer})
      animator->SetLayerWeight(layer, layer == targetLayer ? 1 : 0);
    if (leaning) animator->CrossFade("Idle", 0);
  }
  // Must come before the event: a handler that leans again sets `leaning`, and clearing it
  // afterwards would let other states break into that lean.
  leaning = false;
  OnLeanFinish.Raise();
}
