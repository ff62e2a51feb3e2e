/*
 * Stores files under a root folder, one subfolder for each key, and keeps a registry of their last
 * use in step with the disk. The first call of Instance creates the component and runs Initialize,
 * which drops outdated files and then reconciles registry and disk in both directions. After that,
 * writes and reads go to the disk first and renew the registry entry afterwards. Changes to the
 * registry stay in memory until the application pauses.
 */
#include "framework/base/caching/kivo_base_cacher.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/application.h"
#include "engine/io/files.h"
#include "engine/scene/scene.h"
#include "framework/base/caching/kivo_base_cacher_log_helper.h"
#include "framework/base/tasks/kivo_base_task.h"

namespace fs = std::filesystem;

namespace Kivo::Base {

using KivoBaseCacherLogHelper::About;
using KivoBaseCacherLogHelper::Log;

namespace {

constexpr char kCacherName[] = "KivoBaseCacher";
constexpr std::string_view kCacheFileExtension = ".kvc";

// A key or name has to stay a single path component; with a separator in it, "a/b" would name a
// file in another folder than the one ReadCacheContent lists.
bool IsPlainName(std::string_view name) {
  const auto isForbidden = [](char c) { return c == '/' || c == '\\' || c == '\0'; };
  return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, isForbidden);
}

std::string AboutWriting(std::string_view message, std::string_view cacheKey, std::string_view fileName,
                         std::string_view fileBytes) {
  return fmt::format("{}\n Bytes: {}", About(message, cacheKey, fileName), fileBytes.size());
}

bool WriteFileToCache(std::string_view cacheKey, std::string_view fileName, std::string_view fileBytes) {
  const std::string path = KivoBaseCacher::GetCacheFilePath(cacheKey, fileName);
  // An empty path stands for a key or name that is not plain, and nothing on disk is touched.
  if (path.empty()) return false;
  if (Files::Exists(path))
    Log(AboutWriting("Deleting previously cached file.", cacheKey, fileName, fileBytes));
  const std::error_code error = Files::Replace(path, fileBytes);
  if (error) Log(AboutWriting("Unable to write a file to cache.", cacheKey, fileName, fileBytes));
  return !error;
}

// A failure is only logged, and the callers drop the registry entry regardless. A file left behind
// is found again by ReadCacheContent and registered with the current time, so it gets another 14
// days.
void RemoveFileFromCache(std::string_view cacheKey, std::string_view fileName) {
  Log(About("Removing a cached file.", cacheKey, fileName));
  const std::string path = KivoBaseCacher::GetCacheFilePath(cacheKey, fileName);
  if (path.empty()) return;
  if (!Files::Exists(KivoBaseCacher::GetCachePath(cacheKey)) || Files::Remove(path)) {
    Log(About("Unable to remove a cached file.", cacheKey, fileName));
  }
}

// The parameters are taken by value so that the coroutine's own frame holds them after
// ReadFromCache has returned.
Routine ReadFileFromCache(std::string path, KivoBaseCacher::ReadCallback onReadComplete) {
  std::optional<std::string> bytes = Files::Read(path);
  if (bytes) {
    Log(fmt::format("Returning a cached file.\n Bytes: {}\n File path: file://{}", bytes->size(), path));
  } else {
    Log(fmt::format(
        "Error occurred while reading a cached file.\n File path: file://{}\n Error returned: unreadable",
        path));
  }
  if (onReadComplete) onReadComplete(std::move(bytes));
  // This is the only coroutine keyword in the body; without it the function would not be a
  // coroutine.
  co_return;
}

/// The entries of one kind in a folder; none when it cannot be listed.
std::vector<fs::path> List(const fs::path& folder, fs::file_type type) {
  std::vector<fs::path> paths;
  // With error codes instead of exceptions, a folder that does not exist yet gives an empty list.
  // An entry whose status cannot be read has a type that matches neither kind asked for, and is
  // skipped.
  std::error_code error, ignored;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    if (entry->status(ignored).type() == type) paths.push_back(entry->path());
  }
  return paths;
}

/// What is on disk. Empty folders are deleted on the way.
CacheEntries ReadCacheContent() {
  Log("Reading cache content");
  CacheEntries content;
  for (const fs::path& folder : List(KivoBaseCacher::GetCacheRootPath(), fs::file_type::directory)) {
    const std::string cacheKey = folder.filename();
    for (const fs::path& file : List(folder, fs::file_type::regular)) {
      // Only the last extension is cut off, so "a.b.kvc" gives back the name "a.b".
      if (file.extension() == kCacheFileExtension) content[cacheKey].push_back(file.stem());
    }
    // A key enters the content only with its first cache file. fs::remove refuses a directory that
    // still holds something, so a folder with other files in it stays and is logged.
    if (std::error_code error; !content.contains(cacheKey) && !fs::remove(folder, error)) {
      Log("Unable to remove an empty directory from the cache content. Directory name: " + cacheKey);
    }
  }
  Log("Following cache content was found", content);
  return content;
}

}  // namespace

KivoBaseCacher& KivoBaseCacher::Instance() {
  static Ref<KivoBaseCacher> instance;
  // Tested on each call, so that a component is created and initialized again should the reference
  // ever be empty.
  if (!instance) {
    instance = &Scene::CreateLasting<KivoBaseCacher>(kCacherName);
    instance->Initialize();
  }
  return *instance;
}

std::string KivoBaseCacher::GetCacheRootPath() {
  return fmt::format("{}/{}", Application::dataFolder, kCacherName);
}

std::string KivoBaseCacher::GetCachePath(std::string_view cacheKey) {
  return IsPlainName(cacheKey) ? fmt::format("{}/{}", GetCacheRootPath(), cacheKey) : "";
}

std::string KivoBaseCacher::GetCacheFilePath(std::string_view cacheKey, std::string_view fileName) {
  if (!IsPlainName(cacheKey) || !IsPlainName(fileName)) return "";
  return fmt::format("{}/{}{}", GetCachePath(cacheKey), fileName, kCacheFileExtension);
}

bool KivoBaseCacher::WriteToCache(const std::string& cacheKey, const std::string& fileName,
                                  std::string_view fileBytes) {
  Log(AboutWriting("Writing to cache.", cacheKey, fileName, fileBytes));
  if (!WriteFileToCache(cacheKey, fileName, fileBytes)) return false;
  // Registered only after the file is written, so a failed write adds no entry.
  registry.UpdateEntry(cacheKey, fileName);
  return true;
}

bool KivoBaseCacher::ReadFromCache(const std::string& cacheKey, const std::string& fileName,
                                   ReadCallback onReadComplete, const Tracked* owner) {
  Log(About("Reading from cache.", cacheKey, fileName));
  if (!IsCached(cacheKey, fileName)) return false;
  KivoBaseTask(ReadFileFromCache(GetCacheFilePath(cacheKey, fileName), std::move(onReadComplete)), false,
               owner)
      .Start();
  // The time is renewed once the read has been started, whether or not the bytes can then be read.
  registry.UpdateEntry(cacheKey, fileName);
  return true;
}

// Both conditions count: a file on disk that is not registered is not cached, nor is an entry
// whose file has gone.
bool KivoBaseCacher::IsCached(const std::string& cacheKey, const std::string& fileName) const {
  return registry.IsEntryRegistered(cacheKey, fileName) &&
         Files::Exists(GetCacheFilePath(cacheKey, fileName));
}

// Works on a copy of the registered names and leaves unregistered files alone. The folder itself
// stays, and if empty it goes when ReadCacheContent next runs.
void KivoBaseCacher::ClearCache(const std::string& cacheKey) {
  for (const std::string& fileName : registry.GetRegisteredFileNames(cacheKey))
    RemoveFileFromCache(cacheKey, fileName);
  registry.EraseRegistryKey(cacheKey);
}

void KivoBaseCacher::OnApplicationPause(bool paused) {
  if (!paused) return;
  Log("Application pause, trying to save registry.");
  if (!registry.IsRegistrySaved()) registry.SaveRegistry();
}

void KivoBaseCacher::Initialize() {
  Log("Initializing");
  if (!registry.LoadRegistry()) {
    Log("Rebuilding registry");
    // Without a stored registry the real times are unknown, so each file found counts as used now.
    registry.UpdateEntry(ReadCacheContent());
    return;
  }
  Log("Cleaning up and sanity check");
  // The order matters. Outdated files go first, so that the listing no longer holds them; listed
  // earlier, they would be registered again as missing. The same listing then serves both
  // comparisons.
  ClearOutdatedCacheContent();
  const CacheEntries content = ReadCacheContent();
  ClearRegistryDirtyEntries(content);
  RegisterMissingCacheContent(content);
}

void KivoBaseCacher::ClearOutdatedCacheContent() {
  Log("Removing outdated files");
  for (const auto& [cacheKey, fileNames] : registry.ClearOutdatedEntries()) {
    for (const std::string& fileName : fileNames) RemoveFileFromCache(cacheKey, fileName);
  }
}

CacheEntries KivoBaseCacher::GetRegistryDirtyEntries(const CacheEntries& content) const {
  CacheEntries dirty;
  for (const std::string& cacheKey : registry.GetRegisteredCacheKeys()) {
    const auto folder = content.find(cacheKey);
    for (const std::string& fileName : registry.GetRegisteredFileNames(cacheKey)) {
      // When the key has no folder at all, each of its names is dirty.
      if (folder == content.end() || std::ranges::count(folder->second, fileName) == 0)
        dirty[cacheKey].push_back(fileName);
    }
  }
  Log("Registry drity entries", dirty);
  return dirty;
}

void KivoBaseCacher::ClearRegistryDirtyEntries(const CacheEntries& content) {
  Log("Removing dirty registry entries");
  registry.RemoveEntry(GetRegistryDirtyEntries(content));
}

void KivoBaseCacher::RegisterMissingCacheContent(const CacheEntries& content) {
  CacheEntries missing;
  // The call fills in what is missing before it returns false.
  if (registry.IsEntryRegistered(content, missing)) return;
  Log("Registering missing entries", missing);
  registry.UpdateEntry(missing);
}

}  // namespace Kivo::Base
