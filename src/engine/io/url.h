#pragma once

#include <string>
#include <string_view>

/// Percent-encoding, as used in web addresses.
namespace Url {

/// Encodes every byte but letters, digits, "-._~" and those in `keep`, with upper-case digits.
std::string Escape(std::string_view text, std::string_view keep = {});

/// Decodes a query's value, in which "+" is a blank. A broken sequence stays as it is.
std::string Unescape(std::string_view text);

}  // namespace Url
