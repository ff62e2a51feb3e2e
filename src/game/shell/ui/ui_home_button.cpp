/*
 * Runs a button that turns between its back and its face and reports a touch only while the face
 * is up. The state goes from BackSide through Turning to Normal and back, driven by a touch, the
 * end of the tween and a timer. Touches while it is Turning do nothing.
 */
#include "game/shell/ui/ui_home_button.h"

#include "engine/render/renderer.h"
#include "toolkit/interaction/tween/scheduled_tween_params.h"

namespace {

constexpr float kTurnTime = 0.5F;
constexpr float kFaceUpTime = 2;

}  // namespace

// The tweens and Invoke reach the listed methods by name, so a rename has to be made in both
// places.
void UIHomeButton::Describe(Type<UIHomeButton>& type) {
  type.Base<UIButton>()
      .Field("r", &UIHomeButton::r)
      .State("state", &UIHomeButton::state)
      .Method("UpdateBlend", &UIHomeButton::UpdateBlend)
      .Method("OnTurnBackFinish", &UIHomeButton::OnTurnBackFinish)
      .Method("TurnBack", &UIHomeButton::TurnBack);
}

void UIHomeButton::OnTouch() {
  if (state == State::Normal) {
    UIButton::OnTouch();
  } else if (state == State::BackSide) {
    TurnAround();
  }
}

void UIHomeButton::ShowButton() {
  SetVisible(true);
  SetTouchable(true);
}

void UIHomeButton::TouchByBackButton() {
  // The key does not pass through the collider as a finger does, so a hidden button has to be
  // ruled out here.
  if (IsTouchable()) OnTouch();
}

void UIHomeButton::TurnAround() {
  state = State::Turning;
  TweenScheduler::Value(Object(), "UpdateBlend", 0, 1, kTurnTime,
                        ScheduledTweenParams{.onComplete = "OnTurnBackFinish"}.ToHash());
}

void UIHomeButton::UpdateBlend(float blend) { r->OwnMaterial().SetFloat("_Blend", blend); }

void UIHomeButton::OnTurnBackFinish() {
  state = State::Normal;
  Invoke("TurnBack", kFaceUpTime);
}

void UIHomeButton::TurnBack() {
  // Set before the half-second turn begins, so a touch while the face is still partly visible no
  // longer counts as Home.
  state = State::BackSide;
  TweenScheduler::Value(Object(), "UpdateBlend", 1, 0, kTurnTime);
}
