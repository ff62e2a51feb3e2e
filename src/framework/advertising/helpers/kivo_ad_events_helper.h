#pragma once

#include <functional>

namespace Kivo::Advertisement {

/// Room for one listener.
template <class... Args>
using Slot = std::function<void(Args...)>;

struct KivoAdEventsHelper {
  /// Calls a copy, so the listener may clear its own slot.
  template <class... Args, class... Values>
  static void InvokeAction(Slot<Args...> slot, Values&&... values) {
    if (slot) slot(std::forward<Values>(values)...);
  }

  /// Replaces or clears whatever the slot holds.
  template <class... Args, class Receiver>
  static void ToggleEvent(Slot<Args...>& slot, Receiver receiver, bool registers) {
    slot = registers ? Slot<Args...>(std::move(receiver)) : nullptr;
  }
};

}  // namespace Kivo::Advertisement
