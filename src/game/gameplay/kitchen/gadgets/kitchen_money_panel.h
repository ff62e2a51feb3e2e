#pragma once

#include <vector>

#include "engine/scene/component.h"

class KitchenMoneyNumber;

/// A counter of rolling digits. It shows as many of a number's last digits as it has, with leading zeros.
class KitchenMoneyPanel : public Component {
 public:
  static void Describe(Type<KitchenMoneyPanel>& type);

  // `number` is not negative.
  void SetNumber(int number);
  void AnimateToNumber(int number);

 private:
  std::vector<Ref<KitchenMoneyNumber>> numbers;  // the ones first
};
