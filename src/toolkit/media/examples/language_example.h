/*
 * Adds to `TouchButton` a language that is filled in through `Describe`.
 */
#pragma once

#include <string>

#include "toolkit/media/examples/touch_button.h"

/// A touch loads a language.
class LanguageExample : public TouchButton {
 public:
  static void Describe(Type<LanguageExample>& type);

 private:
  void Awake() override;
  void HandleTouch() override;

  std::string language;
  // When set, `Awake` loads the language without a touch.
  bool loadAtOnce = false;
};
