#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "framework/base/caching/kivo_base_cacher_registry.h"

namespace Kivo::Base {

/// Keeps downloaded files on disk, a folder for each cache key. At its start it deletes those that were
/// not used for 14 days.
class KivoBaseCacher : public Component {
 public:
  /// Gets the file's bytes, or none when it could not be read.
  using ReadCallback = std::function<void(std::optional<std::string>)>;

  static KivoBaseCacher& Instance();

  /// A path is empty when its key or name is no plain file name: empty, "." or "..", or with a
  /// separator or NUL in it.
  static std::string GetCacheRootPath();
  static std::string GetCachePath(std::string_view cacheKey);
  static std::string GetCacheFilePath(std::string_view cacheKey, std::string_view fileName);

  /// The file is replaced whole or not at all.
  bool WriteToCache(const std::string& cacheKey, const std::string& fileName, std::string_view fileBytes);
  /// False, with no callback, when the file is not cached. Otherwise the callback comes in a later frame,
  /// if `owner` still lives.
  bool ReadFromCache(const std::string& cacheKey, const std::string& fileName, ReadCallback onReadComplete,
                     const Tracked* owner = nullptr);
  bool IsCached(const std::string& cacheKey, const std::string& fileName) const;
  void ClearCache(const std::string& cacheKey);

 private:
  void OnApplicationPause(bool paused) override;

  void Initialize();
  void ClearOutdatedCacheContent();
  CacheEntries GetRegistryDirtyEntries(const CacheEntries& content) const;
  void ClearRegistryDirtyEntries(const CacheEntries& content);
  void RegisterMissingCacheContent(const CacheEntries& content);

  KivoBaseCacherRegistry& registry = KivoBaseCacherRegistry::Instance();
};

}  // namespace Kivo::Base
