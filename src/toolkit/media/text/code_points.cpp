/*
 * Decodes by counting each byte's leading one bits: exactly one extends the last code, any other
 * count starts a new one.
 */
#include "toolkit/media/text/code_points.h"

#include <bit>

std::u32string CodePoints(std::string_view text) {
  std::u32string codes;
  for (const unsigned char byte : text) {
    const int leadingOnes = std::countl_one(byte);
    if (leadingOnes != 1) {
      // The shift leaves the payload bits: C3 gives 3, and a following A9 makes 3 << 6 | 0x29,
      // which is E9.
      codes.push_back(byte & (0x7F >> leadingOnes));
    } else if (!codes.empty()) {
      codes.back() = codes.back() << 6 | (byte & 0x3F);
    }
  }
  return codes;
}
