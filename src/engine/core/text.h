#pragma once

#include <string>
#include <string_view>
#include <vector>

// Operations on the ASCII part of UTF-8 text; all other characters pass unchanged.

std::string ToLower(std::string_view text);
std::string_view Trim(std::string_view text);
/// Keeps empty pieces, so n separators always give n + 1 of them.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
