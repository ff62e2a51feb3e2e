#pragma once

#include <fmt/core.h>

#include <string_view>

#include "engine/core/event.h"

/// Lines for developers, written to standard error. Main thread only.
namespace Log {

enum class Level { Info, Warning, Error };

/// Raised for every line, for whoever else shows the log.
inline Event<Level, std::string_view> OnLine;

void Write(Level level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log
