#pragma once

#include <functional>
#include <string>

/// Hands links to the browser, the mail program or a store app.
class UrlOpener {
 public:
  /// What opens a link that has passed the check. The app hands it in; without one nothing opens.
  static inline std::function<void(const std::string& url)> launcher;

  /// Links come from servers and web pages, so anything but http, https, mailto and the stores' own
  /// schemes is logged and refused, which gives false.
  static bool Open(const std::string& url);

  /// The launcher for a desktop. The link is one argument, and no shell sees it.
  static void LaunchOnDesktop(const std::string& url);
};
