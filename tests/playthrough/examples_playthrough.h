#pragma once

#include "playthrough/playthrough_test.h"

/// Plays an example as it is reached from the menu. At the end it goes back by the back button, and checks
/// that the menu is as it was.
class ExamplesPlaythrough : public PlaythroughTest {
 protected:
  /// Opens the menu, if that has not been done, and goes through its button of that name.
  void Enter(std::string_view example);
  void ReturnToMenu();
  void TearDown() override;

 private:
  void TapThroughCurtain(std::string_view button);

  int camerasAndColliders = 0;
};
