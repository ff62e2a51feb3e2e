#pragma once

#include <map>
#include <memory>
#include <string>

/// The bytes of a page, a style sheet or a picture.
using WebFile = std::shared_ptr<const std::string>;

/// Style sheets and pictures by address, in memory only. When it is full it starts afresh.
class WebFileCache {
 public:
  /// Null when it is not there.
  WebFile Find(const std::string& url) const;
  void Add(const std::string& url, WebFile file);
  void Clear() { *this = {}; }

 private:
  std::map<std::string, WebFile> files;
  std::size_t bytes = 0;
};
