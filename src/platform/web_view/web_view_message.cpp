/*
 * Recognises links of the app's own scheme and splits them into a path and decoded arguments.
 */
#include "platform/web_view/web_view_message.h"

#include "engine/core/text.h"
#include "engine/io/url.h"

std::optional<WebViewMessage> WebViewMessage::Parse(std::string_view link) {
  const std::string prefix = std::string(kScheme) + "://";
  if (ToLower(link.substr(0, prefix.size())) != prefix) return std::nullopt;

  const std::string_view rest = link.substr(prefix.size());
  const std::size_t query = rest.find('?');
  WebViewMessage message{std::string(link), std::string(kScheme), std::string(rest.substr(0, query))};
  if (query == rest.npos) return message;

  for (const std::string_view pair : Split(rest.substr(query + 1), '&')) {
    // Splits at the first '=', so "a=b=c" gives "b=c" for "a"; a pair without one is skipped.
    if (const std::size_t equals = pair.find('='); equals != pair.npos) {
      message.args.emplace(Url::Unescape(pair.substr(0, equals)), Url::Unescape(pair.substr(equals + 1)));
    }
  }
  return message;
}
