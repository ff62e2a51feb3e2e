/*
 * Shows a digit by the texture offset of its renderers and rolls it one step at a time.
 * PlayAnimation starts a step, and the clip's end calls it again until the current digit equals
 * the target.
 */
#include "game/gameplay/kitchen/gadgets/kitchen_money_number.h"

#include "engine/animation/animation.h"
#include "engine/render/renderer.h"

void KitchenMoneyNumber::Describe(Type<KitchenMoneyNumber>& type) {
  type.State("currentNumber", &KitchenMoneyNumber::currentNumber)
      .State("targetNumber", &KitchenMoneyNumber::targetNumber)
      .Method("SetNumber", &KitchenMoneyNumber::SetNumber)
      .Method("AnimateToNumber", &KitchenMoneyNumber::AnimateToNumber)
      .Method("OnAnimationFinish", &KitchenMoneyNumber::OnAnimationFinish)
      .Method("ResetTextureOffset", &KitchenMoneyNumber::ResetTextureOffset);
}

void KitchenMoneyNumber::SetNumber(int number) {
  currentNumber = targetNumber = number;
  ResetTextureOffset();
}

void KitchenMoneyNumber::AnimateToNumber(int number) {
  targetNumber = number;
  PlayAnimation();
}

void KitchenMoneyNumber::PlayAnimation() {
  Animation& animation = *Get<Animation>();
  animation.Stop();
  // Puts the strip on the digit that the last step led to, before the next step moves it on.
  ResetTextureOffset();
  if (currentNumber == targetNumber) return;
  // From 7 to 2 the speeds are 5, 4, 3, 2, 1. Adding 10 keeps the remainder from going negative.
  animation.State("fan")->speed = static_cast<float>((targetNumber + 10 - currentNumber) % 10);
  animation.Play("fan");
  // Counted at the start of the step, so a target that arrives midway goes on from the digit
  // ahead.
  currentNumber = (currentNumber + 1) % 10;
}

void KitchenMoneyNumber::ResetTextureOffset() {
  for (Renderer* renderer : GetAllInChildren<Renderer>()) {
    // Digit 0 lies at 0.1, digit 3 at 0.4.
    renderer->OwnMaterial().SetMainTextureOffset({static_cast<float>(currentNumber) / 10 + 0.1F, 0});
  }
}
