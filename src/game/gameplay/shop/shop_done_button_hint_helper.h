#pragma once

#include "engine/scene/component.h"

/// Shakes the Done button every `hintInterval` seconds after the last ball has landed.
class ShopDoneButtonHintHelper : public Component {
 public:
  static void Describe(Type<ShopDoneButtonHintHelper>& type);

 private:
  void Start() override;

  void OnHintCancel();
  void ShowHint();

  float hintInterval = 10;
};
