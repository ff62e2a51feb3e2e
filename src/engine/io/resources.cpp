/*
 * Finds resource files by trying the roots in order, and keeps loaded assets in a cache. Reading
 * by name goes through `PathOf`, which also counts the bytes. Before `Open` there are no roots, so
 * nothing is found.
 */
#include "engine/io/resources.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <typeindex>

#include "engine/core/missing.h"
#include "engine/core/text.h"
#include "engine/io/files.h"

namespace fs = std::filesystem;

namespace {

std::string assetsFolder;
std::vector<fs::path> roots;  // the first that has a file serves it
// The type is part of the key, so assets of two kinds may share a name, and the cast in `Load`
// back from void is valid.
std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache;
std::size_t bytesOpened = 0;

// Compares whole steps: "a/../b" is refused, while "a..b" passes.
bool StaysInside(std::string_view file) {
  const auto steps = Split(file, '/');
  return !file.starts_with('/') && std::ranges::find(steps, "..") == steps.end();
}

}  // namespace

void Resources::Open(std::string assets, std::string overlay) {
  assetsFolder = std::move(assets);
  roots = {fs::path(assetsFolder) / "resources"};
  if (!overlay.empty()) roots.emplace(roots.begin(), std::move(overlay));
}

const std::string& Resources::AssetsFolder() { return assetsFolder; }

std::optional<std::string> Resources::PathOf(std::string_view file) {
  if (!StaysInside(file)) return std::nullopt;
  for (const fs::path& root : roots) {
    std::error_code absent;
    const fs::path path = root / file;
    const std::uintmax_t size = fs::file_size(path, absent);
    if (absent) continue;
    // Counts the full size on each call, whether or not the caller then reads the file.
    bytesOpened += size;
    return path.string();
  }
  return std::nullopt;
}

std::optional<std::string> Resources::ReadBytes(std::string_view file) {
  const auto path = PathOf(file);
  return path ? Files::Read(*path) : std::nullopt;
}

std::optional<DataFile> Resources::ReadData(std::string_view file) {
  const auto text = ReadBytes(file);
  if (!text) return std::nullopt;
  return DataFile::Parse(*text);
}

std::vector<std::string> Resources::List(std::string_view extension) {
  // The set sorts the names and merges a file that several roots have.
  std::set<std::string> names;
  for (const fs::path& root : roots) {
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      const std::string file = entry.path().lexically_relative(root).string();
      if (file.ends_with(extension)) names.insert(file.substr(0, file.size() - extension.size()));
    }
  }
  return {names.begin(), names.end()};
}

std::shared_ptr<void> Resources::Cached(const std::type_info& kind, std::string_view name, Loader load) {
  std::pair<std::type_index, std::string> key(kind, name);
  if (const auto found = cache.find(key); found != cache.end()) return found->second;

  // Only a loaded asset is cached. After a null the next request tries again, and when `load`
  // throws nothing is kept.
  std::shared_ptr<void> asset = Within(name, [&] { return load(name); });
  if (asset) {
    cache.emplace(std::move(key), asset);
  } else {
    Missing::Note(std::string(name));
  }
  return asset;
}

bool Resources::IsCached(const std::type_info& kind, std::string_view name) {
  return cache.contains({kind, std::string(name)});
}

void Resources::UnloadUnused() {
  // Freeing a material may leave its textures unused in turn.
  while (std::erase_if(cache, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0) {
  }
}

std::size_t Resources::BytesOpened() { return bytesOpened; }
