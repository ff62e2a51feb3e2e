#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/base/caching/cache_time.h"

namespace Kivo::Base {

using CacheFileNames = std::vector<std::string>;
/// File names by cache key.
using CacheEntries = std::map<std::string, CacheFileNames>;

/// Remembers when each cached file was last written or read.
class KivoBaseCacherRegistry {
 public:
  using Collection = std::map<std::string, std::map<std::string, CacheTime>>;

  static KivoBaseCacherRegistry& Instance();
  static std::string GetPrefsKey() { return "Kivo.Base.Caching.Services.KivoBaseCacherRegistry"; }

  bool IsRegistrySaved() const { return isRegistrySaved; }
  /// False when nothing is stored, or what is stored is unreadable and has been erased.
  bool LoadRegistry();
  bool SaveRegistry();
  void EraseRegistry();
  /// This alone does not call for a save: the next start drops entries that have no file.
  void EraseRegistryKey(const std::string& cacheKey) { registryCollection.erase(cacheKey); }

  /// Sets the time of each file to now.
  void UpdateEntry(const std::string& cacheKey, const std::string& fileName);
  void UpdateEntry(const std::string& cacheKey, const CacheFileNames& fileNames);
  void UpdateEntry(const CacheEntries& entries);

  void RemoveEntry(const std::string& cacheKey, const std::string& fileName);
  void RemoveEntry(const std::string& cacheKey, const CacheFileNames& fileNames);
  void RemoveEntry(const CacheEntries& entries);

  bool IsEntryRegistered(const std::string& cacheKey, const std::string& fileName) const;
  /// Whether all are registered; the last argument gets those that are not.
  bool IsEntryRegistered(const std::string& cacheKey, const CacheFileNames& fileNames,
                         CacheFileNames& notRegisteredFileNames) const;
  bool IsEntryRegistered(const CacheEntries& entries, CacheEntries& notRegisteredEntries) const;

  /// Removes, and gives, the entries that were unused for more than 14 days when the registry was made.
  CacheEntries ClearOutdatedEntries();
  bool AssertDateOutdated(CacheTime date) const { return date < dateOutdated; }

  std::vector<std::string> GetRegisteredCacheKeys() const;
  CacheFileNames GetRegisteredFileNames(const std::string& cacheKey) const;

 private:
  void Renew(const std::string& cacheKey, const CacheFileNames& fileNames);
  void Remove(const std::string& cacheKey, const CacheFileNames& fileNames);

  Collection registryCollection;
  CacheTime dateOutdated = CacheTimeNow() - std::chrono::days(14);
  bool isRegistrySaved = true;
};

}  // namespace Kivo::Base
