/*
 * Runs a button that answers a touch with an animation and an effect besides the event, and whose
 * picture follows shortly after it is shown.
 */
#include "game/shell/ui/ui_done_button.h"

#include "engine/animation/animation.h"
#include "engine/render/particle_system.h"

void UIDoneButton::Describe(Type<UIDoneButton>& type) {
  type.Base<UIButton>()
      .Field("clickEffect", &UIDoneButton::clickEffect)
      .Method("ShowRender", &UIDoneButton::ShowRender);
}

void UIDoneButton::OnTouch() {
  UIButton::OnTouch();
  Play("clicked");
  clickEffect->Play();
}

void UIDoneButton::ShowButton() {
  Play("wavedown");
  SetTouchable(true);
  SnapIntoScreen();
  // Touches count at once, but the picture waits 0.1 seconds while "wavedown" is already playing.
  Invoke("ShowRender", 0.1F);
}

void UIDoneButton::HideRanderer() {
  // Hidden just after being shown, it must not appear after all.
  CancelInvoke("ShowRender");
  UIButton::HideRanderer();
}

void UIDoneButton::Play(std::string_view state) { GetInChildren<Animation>()->Play(state); }
