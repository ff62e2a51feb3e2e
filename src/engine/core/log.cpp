/*
 * Prefixes a line for standard error, then hands listeners the bare line with its level.
 */
#include "engine/core/log.h"

#include <cstdio>

void Log::Write(Level level, std::string_view line) {
  const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
  std::fputs(fmt::format("{}{}\n", prefix, line).c_str(), stderr);
  OnLine.Raise(level, line);
}
