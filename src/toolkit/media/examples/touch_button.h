#pragma once

#include "engine/scene/component.h"

/// Base of the examples' buttons, which act when a touch begins on their object.
class TouchButton : public Component {
 public:
  static void Describe(Type<TouchButton>& type) { type.Check(&TouchButton::CheckDetector); }

 protected:
  void Start() override;
  virtual void HandleTouch() = 0;

 private:
  void CheckDetector() const;
};
