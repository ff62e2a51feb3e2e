/*
 * Parses a query into a sorted map and writes it back, so "b=2&a=1" comes out as "a=1&b=2".
 */
#include "framework/deploy/url_encoder.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/io/url.h"

namespace Kivo::Deploy::Runtime {

bool URLEncoder::Load(std::string_view data) {
  // Empty input succeeds and leaves the pairs from earlier calls in place.
  if (data.empty()) return true;
  for (const std::string_view part : Split(data, '&')) {
    const auto pieces = Split(part, '=');
    // Both "a" and "a=1=2" fail here, which also drops pairs set before this call. A repeated key
    // is no error: the last value wins.
    if (pieces.size() != 2 || pieces[0].empty()) {
      Log::Error("Url encoded data malformed @ {}", part);
      pairs.clear();
      return false;
    }
    Set(std::string(pieces[0]), Url::Unescape(pieces[1]));
  }
  return true;
}

std::string URLEncoder::ToString() const {
  std::string query;
  for (const auto& [key, value] : pairs) {
    query += fmt::format("{}{}={}", query.empty() ? "" : "&", key, Url::Escape(value));
  }
  return query;
}

std::optional<std::string> URLEncoder::TryGetValue(const std::string& key) const {
  const auto pair = pairs.find(key);
  return pair == pairs.end() ? std::nullopt : std::optional(pair->second);
}

}  // namespace Kivo::Deploy::Runtime
