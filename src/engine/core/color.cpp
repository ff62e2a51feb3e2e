/*
 * Parses all the hex digits as one number, then cuts that into bytes, one for each channel.
 */
#include "engine/core/color.h"

#include <charconv>
#include <cstdint>

std::optional<Color> Color::FromHex(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  std::uint32_t bits = 0;
  const char* end = text.data() + text.size();
  if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  // "#ff8f7a" parses to 0xff8f7a and becomes 0xff8f7aff, which is opaque.
  if (text.size() == 7) bits = bits << 8 | 0xff;
  return FromBytes(bits >> 24, bits >> 16 & 0xff, bits >> 8 & 0xff, bits & 0xff);
}
