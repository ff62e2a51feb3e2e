#include "platform/url_opener.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace {

constexpr std::string_view kAllowedStarts[] = {
    "http://",      "https://",       "mailto:", "market://",   "amzn://",
    "appmarket://", "samsungapps://", "itms://", "itms-apps://"};

bool IsAllowed(std::string_view url) {
  const std::string lowered = ToLower(url);
  return std::ranges::any_of(kAllowedStarts,
                             [&](std::string_view start) { return lowered.starts_with(start); }) &&
         std::ranges::none_of(url, [](unsigned char c) { return c < ' '; });
}

}  // namespace

bool UrlOpener::Open(const std::string& url) {
  if (!IsAllowed(url)) {
    Log::Warning("Refused to open the link {:?}", url);
    return false;
  }
  if (launcher) launcher(url);
  return true;
}

void UrlOpener::LaunchOnDesktop(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Could not open {}: {}", url, SDL_GetError());
}
