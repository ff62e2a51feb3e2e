#pragma once

#include "game/shell/ui/ui_button.h"

/// Needs two touches, so that a stray one does not end the play: the first turns its face up, and the
/// second counts only in the two seconds before it turns back.
class UIHomeButton : public UIButton {
 public:
  enum class State { BackSide, Turning, Normal };
  BOOST_DESCRIBE_NESTED_ENUM(State, BackSide, Turning, Normal)

  static void Describe(Type<UIHomeButton>& type);

  void OnTouch() override;
  void ShowButton() override;
  void HideButton() override { HideRanderer(); }

  void TouchByBackButton();
  bool AllowBack() const { return state == State::Normal; }

 private:
  void TurnAround();
  void UpdateBlend(float blend);
  void OnTurnBackFinish();
  void TurnBack();

  Ref<Renderer> r;  // its material's "_Blend" runs from the back, 0, to the face, 1
  State state = State::BackSide;
};
