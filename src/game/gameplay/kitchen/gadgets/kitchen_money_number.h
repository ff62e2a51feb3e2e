#pragma once

#include "engine/scene/component.h"

/// One digit of a counter, which rolls upwards, from 9 on to 0. The renderers below it wear a strip of the
/// ten digits. Its object's clip "fan" is one step, and calls `OnAnimationFinish` at its end.
class KitchenMoneyNumber : public Component {
 public:
  static void Describe(Type<KitchenMoneyNumber>& type);

  // From 0 to 9.
  void SetNumber(int number);
  /// The more steps are left, the faster each one is.
  void AnimateToNumber(int number);

 private:
  void PlayAnimation();
  void OnAnimationFinish() { PlayAnimation(); }
  void ResetTextureOffset();

  int currentNumber = 0;  // during a step, the digit that it leads to
  int targetNumber = 0;
};
