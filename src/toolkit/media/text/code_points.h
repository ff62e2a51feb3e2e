#pragma once

#include <string>
#include <string_view>

/// The characters of UTF-8 text. Continuation bytes that follow nothing are dropped.
std::u32string CodePoints(std::string_view text);
