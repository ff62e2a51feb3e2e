#pragma once

#include <string_view>

#include "engine/core/event.h"

/// What is typed, for the few screens that take text. The window raises these between frames.
struct Keyboard {
  /// UTF-8.
  static inline Event<std::string_view> OnText;
  static inline Event<> OnBackspace;
  static inline Event<> OnEnter;
};
