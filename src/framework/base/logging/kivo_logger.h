#pragma once

#include <exception>
#include <string>
#include <string_view>

enum class LogType { Error, Assert, Warning, Log, Exception };

/// The framework's log, with one switch: on at the start, and then only while test mode is.
class KivoLogger {
 public:
  static bool IsEnabled() { return enabled; }
  static void Enabled(bool isEnable) { enabled = isEnable; }

  /// The usual tag of a class: its name in colour mark-up.
  static std::string Tag(std::string_view color, std::string_view className);

  static void Log(LogType type, std::string_view message);
  /// Writes "tag: message".
  static void Log(LogType type, std::string_view tag, std::string_view message);

  static void Log(std::string_view message) { Log(LogType::Log, message); }
  static void Log(std::string_view tag, std::string_view message) { Log(LogType::Log, tag, message); }
  static void LogWarning(std::string_view tag, std::string_view message) {
    Log(LogType::Warning, tag, message);
  }
  static void LogError(std::string_view tag, std::string_view message) { Log(LogType::Error, tag, message); }
  static void LogException(const std::exception& exception);

 private:
  static inline bool enabled = true;
};

namespace Kivo::Base {

/// Passes the framework's lines on to the engine's log.
struct KivoLoggerHandler {
  static void LogFormat(LogType type, std::string_view line);
  static void LogException(const std::exception& exception);
};

}  // namespace Kivo::Base
