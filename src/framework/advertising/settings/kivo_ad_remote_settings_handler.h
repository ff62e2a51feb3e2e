#pragma once

#include <string>

#include "engine/core/event.h"

namespace Kivo::Advertisement {

/// Gets the module's one answer of a run from the remote settings.
class KivoAdRemoteSettingsHandler {
 public:
  /// The settings' text and its API version; empty and 0 where the service has none.
  static inline Event<const std::string&, int> OnRemoteSettingsLoaded;

  /// True when the answer was there and has been reported. Otherwise it comes with the service's next update.
  static bool IsLoaded();
  static void GetInfoFromRemoteSettings();
};

}  // namespace Kivo::Advertisement
