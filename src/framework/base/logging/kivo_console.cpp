/*
 * Shows or hides the developer console and passes its visibility changes to registered listeners.
 * Toggle loads the console when it is first to be shown, and Load connects OnVisibilityChanged to
 * TellListeners. The listeners are kept apart from the console, so they may register before it
 * exists.
 */
#include "framework/base/logging/kivo_console.h"

#include <algorithm>
#include <vector>

#include "platform/dev_console.h"
#include "platform/dev_console_view.h"

namespace Kivo::Base {

namespace {

// Not owned: a listener must unregister before it is destroyed.
std::vector<KivoConsole::IKivoConsoleListener*> listeners;  // the latest first

bool IsRegistered(KivoConsole::IKivoConsoleListener* listener) {
  return std::ranges::find(listeners, listener) != listeners.end();
}

void TellListeners(bool isVisible) {
  // Walks a copy because a handler may change the list; the check skips a listener that was
  // unregistered meanwhile.
  for (const auto snapshot = listeners; auto* listener : snapshot) {
    if (IsRegistered(listener)) listener->HandleOnConsoleToggled(isVisible);
  }
}

}  // namespace

void KivoConsole::Toggle(bool isVisible) {
  if (isVisible && !DevConsole::Instance()) Load();
  DevConsole* console = DevConsole::Instance();
  if (!console) return;

  console->drawOpenButton = isVisible;
  // Never opens the console: showing leaves it open or closed as it was, and hiding closes it.
  console->SetVisible(isVisible && console->IsVisible());
  if (isVisible) {
    console->EnableAutoOpen(false, false);
  } else {
    console->DisableAutoOpen();
  }
}

void KivoConsole::Load() {
  DevConsole& console = DevConsole::Load();
  console.corner = DevConsole::Corner::BottomLeft;
  console.openButtonText = "Open Console";
  // Keeps a repeated Load from having TellListeners called twice.
  console.OnVisibilityChanged.Unsubscribe(TellListeners);
  console.OnVisibilityChanged.Subscribe(TellListeners);
  DevConsoleView::Load();
}

bool KivoConsole::IsVisible() { return DevConsole::Instance() && DevConsole::Instance()->IsVisible(); }

bool KivoConsole::IsVisibleAndMaximized() { return IsVisible() && DevConsole::Instance()->isMaximized; }

void KivoConsole::RegisterListener(IKivoConsoleListener* listener) {
  if (!IsRegistered(listener)) listeners.insert(listeners.begin(), listener);
}

void KivoConsole::UnregisterListener(IKivoConsoleListener* listener) { std::erase(listeners, listener); }

}  // namespace Kivo::Base
