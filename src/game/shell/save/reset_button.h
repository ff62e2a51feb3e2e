#pragma once

#include "engine/scene/component.h"

class InputDetector;

/// A hidden button that wipes the progress. Its touch target is the first detector below its object.
class ResetButton : public Component {
 public:
  static void Describe(Type<ResetButton>& type) { type.Method("ShowButton", &ResetButton::ShowButton); }

  void ShowButton();

 private:
  void Start() override;
  void HandleOnTouch();
  void Hide();

  Ref<InputDetector> button;
};
