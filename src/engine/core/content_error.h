#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string_view>

/// A fault in a level, template or other packaged file. Its text is one line that says where and what.
class ContentError : public std::runtime_error {
 public:
  template <class... Args>
  explicit ContentError(fmt::format_string<Args...> format, Args&&... args)
      : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

/// Runs `work`; a `ContentError` that comes out of it gets `place` put in front of its text.
template <class Work>
decltype(auto) Within(std::string_view place, Work&& work) {
  try {
    return work();
  } catch (const ContentError& error) {
    throw ContentError("{}: {}", place, error.what());
  }
}
