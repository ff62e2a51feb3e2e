#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace Kivo::Base {

/// A moment on the calendar, in steps of 100 nanoseconds.
using CacheTime = std::chrono::sys_time<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>;

CacheTime CacheTimeNow();

/// Local time in ISO 8601: "2024-05-17T14:03:09.1234567+02:00".
std::string FormatCacheTime(CacheTime time);
std::optional<CacheTime> ParseCacheTime(const std::string& text);

}  // namespace Kivo::Base
