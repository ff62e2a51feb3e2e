#pragma once

#include <string>
#include <string_view>

/// Web addresses and their percent-encoding.
namespace Url {

/// Encodes every byte but letters, digits, "-._~" and those in `keep`, with upper-case digits.
std::string Escape(std::string_view text, std::string_view keep = {});

/// Decodes a query's value, in which "+" is a blank. A broken sequence stays as it is.
std::string Unescape(std::string_view text);

/// The full address that `reference` names in the document at `base`; empty when that makes none.
std::string Resolve(std::string_view base, std::string_view reference);

}  // namespace Url
