/*
 * Runs the cycle of a touch: a touch makes a piece and ends the subscription, and a delayed call
 * of EnableTouch takes it up again.
 */
#include "game/gameplay/kitchen/ingredients/ingredient_holder.h"

#include "toolkit/interaction/touch/input_detector.h"

namespace {

constexpr float kRestTime = 0.5F;

}  // namespace

void IngredientHolder::Describe(Type<IngredientHolder>& type) {
  type.Field("dragColliders", &IngredientHolder::dragColliders)
      .Field("soundName", &IngredientHolder::soundName)
      .Method("EnableTouch", &IngredientHolder::EnableTouch);
}

void IngredientHolder::DisableTouch() {
  // Drops an EnableTouch that is still waiting. The collider goes off as well, since the
  // subscription may stand.
  CancelInvoke();
  TouchTrigger().Get<Collider>()->SetEnabled(false);
}

void IngredientHolder::EnableTouch() {
  InputDetector::TouchEvent& touched = TouchTrigger().OnTouch;
  // Keeps a repeated call from subscribing twice, which would make two pieces per touch.
  touched.UnsubscribeAll(this);
  touched.Subscribe(this, &IngredientHolder::HandleOnTouch);
}

void IngredientHolder::HandleOnTouch(const InputDetectorTouch& touch) {
  InstantiateNewTaste(touch.fingerId);
  TouchTrigger().OnTouch.UnsubscribeAll(this);
  Invoke("EnableTouch", kRestTime);
}

InputDetector& IngredientHolder::TouchTrigger() const { return *GetInChildren<InputDetector>(); }
