#pragma once

#include <string_view>

#include "engine/core/log.h"

namespace Kivo::Starter2 {

/// The starter runs before the framework's logger is set up, so it writes straight to the engine's log.
struct KivoStarterLogHelper {
  static constexpr std::string_view kTag = "<color=magenta>KivoStarter</color>";

  static void Log(std::string_view message) { ::Log::Info("{}: {}", kTag, message); }
  static void LogError(std::string_view message) { ::Log::Error("{}: {}", kTag, message); }
};

}  // namespace Kivo::Starter2
