/*
 * Turns bytes into Base64 and back, moving them through a small bit buffer whose `count` says how
 * many low bits are still to be used.
 */
#include "framework/base/testmode/base64.h"

namespace Kivo::Base::Base64 {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string Encode(std::string_view bytes) {
  std::string text;
  unsigned bits = 0;
  int count = 0;  // of the low bits that wait to be written
  for (const unsigned char byte : bytes) {
    bits = bits << 8 | byte;
    for (count += 8; count >= 6; count -= 6) text += kAlphabet[bits >> (count - 6) & 63];
  }
  // "Ma" leaves four bits, 0001, which are filled up to 000100 and give "E"; one "=" then makes
  // "TWE=".
  if (count > 0) text += kAlphabet[bits << (6 - count) & 63];
  while (text.size() % 4 != 0) text += '=';
  return text;
}

std::optional<std::string> Decode(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  for (int padding = 0; padding < 2 && text.ends_with('='); ++padding) text.remove_suffix(1);

  std::string bytes;
  unsigned bits = 0;
  int count = 0;
  for (const char digit : text) {
    const std::size_t value = kAlphabet.find(digit);
    // An "=" that is left after the two possible removals ends here too, as it is not in the
    // alphabet.
    if (value == std::string_view::npos) return std::nullopt;
    bits = bits << 6 | value;
    for (count += 6; count >= 8; count -= 8) bytes += static_cast<char>(bits >> (count - 8));
  }
  return bytes;
}

}  // namespace Kivo::Base::Base64
