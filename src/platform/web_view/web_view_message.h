#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

/// What a page tells the app, by a link such as "kivo://path?name=value&other=value".
struct WebViewMessage {
  static constexpr std::string_view kScheme = "kivo";

  /// None for a link of any other scheme.
  static std::optional<WebViewMessage> Parse(std::string_view link);

  /// The link exactly as the page gave it.
  std::string rawMessage;
  std::string scheme;
  std::string path;
  /// Percent-decoded. Of two with one name the first counts, as the second may be part of a quoted address.
  std::map<std::string, std::string> args;
};
