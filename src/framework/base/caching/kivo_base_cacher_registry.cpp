/*
 * Keeps the last-use time of each cached file in a map by key and file name, and stores that map
 * as JSON in the preferences. The public update and remove methods log and then go through Renew
 * and Remove, which change the map and mark it as unsaved. Loading replaces the map as a whole,
 * and saving clears the mark only when the preferences were really written. A caller therefore
 * asks IsRegistrySaved to learn whether a save is due.
 */
#include "framework/base/caching/kivo_base_cacher_registry.h"

#include <nlohmann/json.hpp>

#include "engine/core/data.h"
#include "engine/io/preferences.h"
#include "framework/base/caching/kivo_base_cacher_log_helper.h"

namespace Kivo::Base {

using KivoBaseCacherLogHelper::About;
using KivoBaseCacherLogHelper::Log;

namespace {

// A single unreadable time rejects the whole registry by throwing. The result is built in a local
// map, so the caller's collection is not left half filled.
KivoBaseCacherRegistry::Collection Parse(std::string_view json) {
  KivoBaseCacherRegistry::Collection collection;
  const DataFile stored = DataFile::Parse(json);
  for (const auto& [cacheKey, files] : stored.Root().Members()) {
    auto& times = collection[std::string(cacheKey)];
    for (const auto& [fileName, text] : files.Members()) {
      const auto time = ParseCacheTime(text.As<std::string>());
      if (!time) throw ContentError("{} is no time", text.Dump());
      times.emplace(fileName, *time);
    }
  }
  return collection;
}

std::string Format(const KivoBaseCacherRegistry::Collection& collection) {
  auto json = nlohmann::json::object();
  for (const auto& [cacheKey, files] : collection) {
    // Set before the loop so that a key without files is still written, as an empty object.
    json[cacheKey] = nlohmann::json::object();
    for (const auto& [fileName, time] : files) json[cacheKey][fileName] = FormatCacheTime(time);
  }
  // Bytes that are not valid UTF-8 are replaced instead of making dump throw. Such a name comes
  // back changed, so the next start drops its entry and registers the file anew.
  return json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

KivoBaseCacherRegistry& KivoBaseCacherRegistry::Instance() {
  static KivoBaseCacherRegistry instance;
  return instance;
}

bool KivoBaseCacherRegistry::LoadRegistry() {
  Log("Trying to load registry from prefs");
  if (!Preferences::HasKey(GetPrefsKey())) return false;
  try {
    registryCollection = Parse(Preferences::GetString(GetPrefsKey()));
    Log("Registry loaded", registryCollection);
    return true;
  } catch (const ContentError&) {
    Log("Loading registry failed");
    EraseRegistry();
    // EraseRegistry leaves the mark alone, so it is set here. The next pause then stores a new
    // registry, even if the rebuild finds no files.
    isRegistrySaved = false;
    return false;
  }
}

bool KivoBaseCacherRegistry::SaveRegistry() {
  Log("Saving registry", registryCollection);
  Preferences::SetString(GetPrefsKey(), Format(registryCollection));
  // A failed save leaves the mark unset, so the next pause tries again.
  isRegistrySaved = Preferences::Save();
  return isRegistrySaved;
}

void KivoBaseCacherRegistry::EraseRegistry() {
  Log("Erasing registry");
  registryCollection.clear();
  Preferences::DeleteKey(GetPrefsKey());
}

void KivoBaseCacherRegistry::UpdateEntry(const std::string& cacheKey, const std::string& fileName) {
  Log(About("Updating registry.", cacheKey, fileName));
  // The braces make a list of one name, so single files and lists share the same path.
  Renew(cacheKey, {fileName});
}

void KivoBaseCacherRegistry::UpdateEntry(const std::string& cacheKey, const CacheFileNames& fileNames) {
  Log("Updating registry.\n Cache key: " + cacheKey + "\n File names: ", fileNames);
  Renew(cacheKey, fileNames);
}

void KivoBaseCacherRegistry::UpdateEntry(const CacheEntries& entries) {
  for (const auto& [cacheKey, fileNames] : entries) UpdateEntry(cacheKey, fileNames);
}

void KivoBaseCacherRegistry::RemoveEntry(const std::string& cacheKey, const std::string& fileName) {
  Log(About("Removing from registry.", cacheKey, fileName));
  Remove(cacheKey, {fileName});
}

void KivoBaseCacherRegistry::RemoveEntry(const std::string& cacheKey, const CacheFileNames& fileNames) {
  Log("Removing from registry.\n Cache key: " + cacheKey + "\n File names: ", fileNames);
  Remove(cacheKey, fileNames);
}

void KivoBaseCacherRegistry::RemoveEntry(const CacheEntries& entries) {
  for (const auto& [cacheKey, fileNames] : entries) RemoveEntry(cacheKey, fileNames);
}

bool KivoBaseCacherRegistry::IsEntryRegistered(const std::string& cacheKey,
                                               const std::string& fileName) const {
  // Looked up with find because operator[] would add the key, and does not exist for a const map.
  const auto files = registryCollection.find(cacheKey);
  return files != registryCollection.end() && files->second.contains(fileName);
}

bool KivoBaseCacherRegistry::IsEntryRegistered(const std::string& cacheKey, const CacheFileNames& fileNames,
                                               CacheFileNames& notRegisteredFileNames) const {
  // Starts from the full list and strikes out what is registered, so whatever the argument held
  // before is lost and the order of the names is kept.
  notRegisteredFileNames = fileNames;
  std::erase_if(notRegisteredFileNames,
                [&](const std::string& fileName) { return IsEntryRegistered(cacheKey, fileName); });
  return notRegisteredFileNames.empty();
}

bool KivoBaseCacherRegistry::IsEntryRegistered(const CacheEntries& entries,
                                               CacheEntries& notRegisteredEntries) const {
  notRegisteredEntries.clear();
  for (const auto& [cacheKey, fileNames] : entries) {
    // Only keys with something missing get an entry, so an empty result means that everything is
    // registered.
    if (CacheFileNames missing; !IsEntryRegistered(cacheKey, fileNames, missing))
      notRegisteredEntries[cacheKey] = std::move(missing);
  }
  return notRegisteredEntries.empty();
}

CacheEntries KivoBaseCacherRegistry::ClearOutdatedEntries() {
  Log("Trying to remove outdated entries from registry");
  // Collected first and removed afterwards, because Remove erases from the maps that these loops
  // walk through. With a limit of 1 May, a file last used on 30 April is outdated and one used
  // exactly at the limit is not.
  CacheEntries outdated;
  for (const auto& [cacheKey, files] : registryCollection) {
    for (const auto& [fileName, time] : files) {
      if (AssertDateOutdated(time)) outdated[cacheKey].push_back(fileName);
    }
  }
  for (const auto& [cacheKey, fileNames] : outdated) Remove(cacheKey, fileNames);
  Log("Removed outdated entries", outdated);
  return outdated;
}

// Gives copies, so a caller may change the registry while it goes through them.
std::vector<std::string> KivoBaseCacherRegistry::GetRegisteredCacheKeys() const {
  std::vector<std::string> keys;
  for (const auto& entry : registryCollection) keys.push_back(entry.first);
  return keys;
}

// An unknown key gives an empty list, the same as a key without files.
CacheFileNames KivoBaseCacherRegistry::GetRegisteredFileNames(const std::string& cacheKey) const {
  CacheFileNames names;
  if (const auto files = registryCollection.find(cacheKey); files != registryCollection.end()) {
    for (const auto& file : files->second) names.push_back(file.first);
  }
  return names;
}

void KivoBaseCacherRegistry::Renew(const std::string& cacheKey, const CacheFileNames& fileNames) {
  // Creates the key if it is new, even when the list of names is empty.
  auto& times = registryCollection[cacheKey];
  for (const std::string& fileName : fileNames) times[fileName] = CacheTimeNow();
  isRegistrySaved = false;
}

void KivoBaseCacherRegistry::Remove(const std::string& cacheKey, const CacheFileNames& fileNames) {
  const auto files = registryCollection.find(cacheKey);
  // An unknown key changes nothing, so no save is called for.
  if (files == registryCollection.end()) return;
  for (const std::string& fileName : fileNames) files->second.erase(fileName);
  // The key goes with its last file, so that GetRegisteredCacheKeys does not go on listing it.
  if (files->second.empty()) registryCollection.erase(files);
  isRegistrySaved = false;
}

}  // namespace Kivo::Base
