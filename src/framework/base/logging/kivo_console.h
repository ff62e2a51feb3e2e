#pragma once

#include "engine/core/event.h"

namespace Kivo::Base {

/// Switches the development console on and off with test mode.
class KivoConsole {
 public:
  class IKivoConsoleListener {
   public:
    virtual void HandleOnConsoleToggled(bool isVisible) = 0;

   protected:
    ~IKivoConsoleListener() { UnregisterListener(this); }
  };

  /// On offers the button that opens the console, loading it if need be; off closes it and takes the
  /// button away.
  static void Toggle(bool isVisible);
  static void Load();

  static bool IsVisible();
  static bool IsVisibleAndMaximized();

  /// Listeners hear of each opening and closing once, the latest first.
  static void RegisterListener(IKivoConsoleListener* listener);
  static void UnregisterListener(IKivoConsoleListener* listener);
};

}  // namespace Kivo::Base
