/*
 * Hands each digit object its share of a number, by taking off the last decimal digit in turn. On
 * three digits, 1234 gives 4, 3, 2, and 7 gives 7, 0, 0.
 */
#include "game/gameplay/kitchen/gadgets/kitchen_money_panel.h"

#include "game/gameplay/kitchen/gadgets/kitchen_money_number.h"

void KitchenMoneyPanel::Describe(Type<KitchenMoneyPanel>& type) {
  type.Field("numbers", &KitchenMoneyPanel::numbers)
      .Method("SetNumber", &KitchenMoneyPanel::SetNumber)
      .Method("AnimateToNumber", &KitchenMoneyPanel::AnimateToNumber);
}

void KitchenMoneyPanel::SetNumber(int number) {
  for (KitchenMoneyNumber* digit : numbers) {
    digit->SetNumber(number % 10);
    number /= 10;
  }
}

void KitchenMoneyPanel::AnimateToNumber(int number) {
  for (KitchenMoneyNumber* digit : numbers) {
    digit->AnimateToNumber(number % 10);
    number /= 10;
  }
}
