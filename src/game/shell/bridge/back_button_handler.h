#pragma once

#include "engine/scene/component.h"

/// The device's Back key quits on the title screen, and elsewhere presses the Back or the Home button. A
/// press that an overlay has taken never gets here.
class BackButtonHandler : public Component {
  void Update() override;

  static void OnBackButton();
  static bool IsIntroScreen();
  static bool EnableQuitButton();
};
