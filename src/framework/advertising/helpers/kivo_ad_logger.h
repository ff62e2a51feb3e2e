#pragma once

#include <fmt/core.h>

#include <string_view>

#include "framework/base/logging/kivo_logger.h"

namespace Kivo::Advertisement {

/// The module's lines in the framework's log, tagged with the class that writes them.
struct KivoAdLogger {
  static void LogMessage(std::string_view className, std::string_view message) {
    KivoLogger::Log(KivoLogger::Tag("cyan", className), message);
  }

  static void LogError(std::string_view className, std::string_view message) {
    KivoLogger::Log(KivoLogger::Tag("red", className), message);
  }
};

/// How the module writes a switch, in the log and on the screen.
constexpr const char* TrueOrFalse(bool value) { return value ? "True" : "False"; }

}  // namespace Kivo::Advertisement
