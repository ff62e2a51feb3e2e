/*
 * Encodes and decodes percent sequences byte by byte, and leaves the joining of addresses to
 * curl's URL functions.
 */
#include "engine/io/url.h"

#include <fmt/core.h>

#include <charconv>
#include <memory>
#include <optional>

#include "engine/io/curl_library.h"

namespace {

bool IsUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

// Both hexadecimal digits must be there: for "%4G" the parsing stops at the G, short of `end`, and
// gives none.
std::optional<char> EncodedByteAtStart(std::string_view text) {
  if (text.size() < 3 || text[0] != '%') return std::nullopt;
  const char* end = text.data() + 3;
  unsigned char byte = 0;
  if (std::from_chars(text.data() + 1, end, byte, 16).ptr != end) return std::nullopt;
  return static_cast<char>(byte);
}

}  // namespace

std::string Url::Escape(std::string_view text, std::string_view keep) {
  std::string escaped;
  for (const char c : text) {
    if (IsUnreserved(c) || keep.find(c) != std::string_view::npos) {
      escaped += c;
    } else {
      // Without the cast a byte above 127 could be formatted as a negative number; 0xE9 must give
      // "%E9".
      escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return escaped;
}

std::string Url::Unescape(std::string_view text) {
  std::string plain;
  while (!text.empty()) {
    const auto byte = EncodedByteAtStart(text);
    // Only a literal "+" becomes a blank; "%2B" decodes to "+" and stays one.
    plain += byte.value_or(text[0] == '+' ? ' ' : text[0]);
    text.remove_prefix(byte ? 3 : 1);
  }
  return plain;
}

std::string Url::Resolve(std::string_view base, std::string_view reference) {
  const CurlLibrary* curl = CurlLibrary::Get();
  if (!curl) return "";
  const std::unique_ptr<CURLU, decltype(curl->url_cleanup)> url(curl->url(), curl->url_cleanup);
  // Curl resolves the second address against the one already set, so `base` must come first.
  for (const std::string_view part : {base, reference}) {
    // "%" is kept, so that sequences already encoded are not encoded twice; a blank becomes "%20".
    const std::string escaped = Escape(part, "%:/?#[]@!$&'()*+,;=");
    if (curl->url_set(url.get(), CURLUPART_URL, escaped.c_str(), 0) != CURLUE_OK) return "";
  }
  char* text = nullptr;
  curl->url_get(url.get(), CURLUPART_URL, &text, 0);
  // The text belongs to curl's allocator and must go back through its own `free`.
  const std::unique_ptr<char, decltype(curl->free)> owned(text, curl->free);
  return text ? text : "";
}
