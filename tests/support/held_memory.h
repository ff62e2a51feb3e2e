#pragma once

#include <cstddef>

/// What the process holds now: its resident memory, or under the address sanitizer, whose quarantine keeps
/// freed memory resident on purpose, what its allocator has handed out.
std::size_t HeldBytes();
