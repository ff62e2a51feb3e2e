#pragma once

#include "game/shell/ui/ui_button.h"

class ParticleSystem;

/// Plays the states "wavedown", "clicked" and "shake" of the animation on or below its object.
class UIDoneButton : public UIButton {
 public:
  static void Describe(Type<UIDoneButton>& type);

  void OnTouch() override;
  void ShowButton() override;
  void HideRanderer() override;
  void HintButton() override { Play("shake"); }

 private:
  void ShowRender() { SetVisible(true); }
  void Play(std::string_view state);

  Ref<ParticleSystem> clickEffect;
};
