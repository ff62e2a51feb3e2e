#include "engine/io/url.h"

#include <fmt/core.h>

#include <charconv>
#include <optional>

namespace {

bool IsUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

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
      escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return escaped;
}

std::string Url::Unescape(std::string_view text) {
  std::string plain;
  while (!text.empty()) {
    const auto byte = EncodedByteAtStart(text);
    plain += byte.value_or(text[0] == '+' ? ' ' : text[0]);
    text.remove_prefix(byte ? 3 : 1);
  }
  return plain;
}
