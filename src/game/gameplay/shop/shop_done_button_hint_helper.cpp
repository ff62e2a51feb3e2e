/*
 * Keeps one pending hint for the Done button and restarts its wait whenever a ball is built.
 * Nothing is scheduled before the first ball.
 */
#include "game/gameplay/shop/shop_done_button_hint_helper.h"

#include "game/gameplay/icecream/icecream.h"
#include "game/shell/ui/in_game_ui.h"

void ShopDoneButtonHintHelper::Describe(Type<ShopDoneButtonHintHelper>& type) {
  type.Field("hintInterval", &ShopDoneButtonHintHelper::hintInterval)
      .Method("ShowHint", &ShopDoneButtonHintHelper::ShowHint);
}

void ShopDoneButtonHintHelper::Start() {
  Icecream::Instance()->OnBallBuild.Subscribe(this, &ShopDoneButtonHintHelper::OnHintCancel);
}

void ShopDoneButtonHintHelper::OnHintCancel() {
  // Cancelling first leaves a single timer: with balls at 0 and 6 seconds and an interval of 10,
  // the hints come at 16 and 26.
  CancelInvoke();
  Invoke("ShowHint", hintInterval);
}

void ShopDoneButtonHintHelper::ShowHint() {
  InGameUI::HintUIButton(UIButtonType::Done);
  OnHintCancel();
}
