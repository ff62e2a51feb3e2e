#include "platform/web_view/web_file_cache.h"

namespace {

constexpr std::size_t kMaxBytes = 16 << 20;

}  // namespace

WebFile WebFileCache::Find(const std::string& url) const {
  const auto found = files.find(url);
  return found == files.end() ? nullptr : found->second;
}

void WebFileCache::Add(const std::string& url, WebFile file) {
  // Two loads of one address may both finish: the later replaces the earlier.
  if (const auto found = files.find(url); found != files.end()) {
    bytes -= url.size() + found->second->size();
    files.erase(found);
  }
  const std::size_t size = url.size() + file->size();
  if (bytes + size > kMaxBytes) Clear();
  bytes += size;
  files[url] = std::move(file);
}
