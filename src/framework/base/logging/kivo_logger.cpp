/*
 * Drops the framework's lines while the switch is off and otherwise passes them to the engine's
 * log. The handler does not look at the switch, so a direct call to it writes in either state.
 */
#include "framework/base/logging/kivo_logger.h"

#include "engine/core/log.h"

using Kivo::Base::KivoLoggerHandler;

std::string KivoLogger::Tag(std::string_view color, std::string_view className) {
  return fmt::format("<color={}>{}</color>", color, className);
}

void KivoLogger::Log(LogType type, std::string_view message) {
  if (enabled) KivoLoggerHandler::LogFormat(type, message);
}

void KivoLogger::Log(LogType type, std::string_view tag, std::string_view message) {
  if (enabled) KivoLoggerHandler::LogFormat(type, fmt::format("{}: {}", tag, message));
}

void KivoLogger::LogException(const std::exception& exception) {
  if (enabled) KivoLoggerHandler::LogException(exception);
}

void KivoLoggerHandler::LogFormat(LogType type, std::string_view line) {
  using enum Log::Level;
  // Assert and Exception have no branch of their own and are written as errors.
  Log::Write(type == LogType::Log ? Info : type == LogType::Warning ? Warning : Error, line);
}

void KivoLoggerHandler::LogException(const std::exception& exception) {
  Log::Error("Exception: {}", exception.what());
}
