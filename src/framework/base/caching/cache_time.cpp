/*
 * Converts moments to local ISO 8601 text with an offset and back, keeping the full 100-nanosecond
 * precision both ways.
 */
#include "framework/base/caching/cache_time.h"

#include <fmt/chrono.h>

#include <cstdlib>
#include <ctime>

namespace Kivo::Base {

using std::chrono::system_clock;

CacheTime CacheTimeNow() { return std::chrono::floor<CacheTime::duration>(system_clock::now()); }

std::string FormatCacheTime(CacheTime time) {
  // Rounding down keeps the fraction from going negative, even for moments before 1970.
  const auto whole = std::chrono::floor<std::chrono::seconds>(time);
  const std::tm local = fmt::localtime(std::time_t{whole.time_since_epoch().count()});
  const long offsetMinutes = std::abs(local.tm_gmtoff) / 60;
  return fmt::format("{:%Y-%m-%dT%H:%M:%S}.{:07}{}{:02}:{:02}", local, (time - whole).count(),
                     local.tm_gmtoff < 0 ? '-' : '+', offsetMinutes / 60, offsetMinutes % 60);
}

std::optional<CacheTime> ParseCacheTime(const std::string& text) {
  std::tm fields{};
  const char* rest = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &fields);
  if (!rest) return std::nullopt;

  CacheTime::duration fraction{0};
  if (*rest == '.') {
    CacheTime::duration digitWorth = std::chrono::seconds(1);
    // For ".25" the digits are worth 1,000,000 and 100,000 steps, which gives 2,500,000 steps or
    // 0.25 s. From the eighth digit on the worth is 0.
    for (++rest; *rest >= '0' && *rest <= '9'; ++rest) fraction += (digitWorth /= 10) * (*rest - '0');
  }

  rest = strptime(rest, "%z", &fields);
  if (!rest || *rest != '\0') return std::nullopt;
  // Read before timegm, which may reset tm_gmtoff.
  const std::chrono::seconds offset(fields.tm_gmtoff);
  return CacheTime(std::chrono::seconds(timegm(&fields))) - offset + fraction;
}

}  // namespace Kivo::Base
