/*
 * Turns a fullness into a place in the emptying clip, and either poses the model there or lets the
 * clip run until Update sees that it has passed the target. `currentTime` keeps the place between
 * runs, since each start of the clip has to be told where to begin.
 */
#include "game/gameplay/kitchen/gadgets/kitchen_taste_progress_helper.h"

#include "engine/animation/animation.h"

namespace {

constexpr std::string_view kClip = "deplet";
constexpr float kEmpty = 0.97F;  // short of the end, where the clip would stop and rewind by itself

}  // namespace

void KitchenTasteProgressHelper::Describe(Type<KitchenTasteProgressHelper>& type) {
  type.Field("modelAnimation", &KitchenTasteProgressHelper::modelAnimation)
      .State("targetTime", &KitchenTasteProgressHelper::targetTime)
      .State("currentTime", &KitchenTasteProgressHelper::currentTime)
      .Method("PlayAnimation", &KitchenTasteProgressHelper::PlayAnimation)
      .Method("SetAnimationState", &KitchenTasteProgressHelper::SetAnimationState);
}

void KitchenTasteProgressHelper::SetProgress(float progress, float time) {
  // Full gives 0, half gives 0.485 and empty 0.97.
  const float normalizedTime = (1 - Clamp01(progress)) * kEmpty;
  if (time > 0) return PlayAnimation(normalizedTime);
  SetAnimationState(normalizedTime);
}

void KitchenTasteProgressHelper::PlayAnimation(float normalizedTime) {
  targetTime = normalizedTime;
  // A clip that is already running just gets the new target and runs on, without a jump.
  if (!modelAnimation->IsPlaying(kClip)) PlayFromCurrentTime();
}

void KitchenTasteProgressHelper::SetAnimationState(float normalizedTime) {
  currentTime = normalizedTime;
  PlayFromCurrentTime();
  // The pose has been sampled by now, so the model keeps it when the clip stops.
  modelAnimation->Stop();
}

void KitchenTasteProgressHelper::Update() {
  const float reached = modelAnimation->State(kClip)->NormalizedTime();
  if (reached <= targetTime) return;
  // Saved before the stop, as the next run starts from here. It may lie slightly beyond the
  // target, by up to a frame's progress.
  currentTime = reached;
  modelAnimation->Stop();
}

void KitchenTasteProgressHelper::PlayFromCurrentTime() {
  modelAnimation->Play(kClip);
  modelAnimation->State(kClip)->SetNormalizedTime(currentTime);
  modelAnimation->Sample();
}
