/*
 * Formats the cache's log messages, from single lines to listings of files grouped by key.
 * LogListing picks a Line overload for each item, so one template serves plain names, entries by
 * key and the registry with its times.
 */
#include "framework/base/caching/kivo_base_cacher_log_helper.h"

#include <fmt/core.h>

#include "framework/base/logging/kivo_logger.h"

namespace Kivo::Base::KivoBaseCacherLogHelper {
namespace {

const std::string kLogTag = KivoLogger::Tag("cyan", "KivoBaseCacher");

std::string Line(const std::string& fileName) { return "\n\t-> " + fileName; }

// Wins over the template below for a file with its time; the template would try to loop over the
// time.
std::string Line(const std::pair<const std::string, CacheTime>& file) {
  return Line(file.first) + "\t " + FormatCacheTime(file.second);
}

// Has to follow the two overloads above: its arguments are standard types, so overloads declared
// later would not be found.
template <class Files>
std::string Line(const std::pair<const std::string, Files>& folder) {
  std::string text = "\n>>> " + folder.first;
  for (const auto& file : folder.second) text += Line(file);
  return text;
}

template <class Items>
void LogListing(std::string_view message, const Items& items) {
  if (!KivoLogger::IsEnabled()) return;
  // Counts the outer items: two keys with five files each show "(2)".
  std::string text = fmt::format("{} ({})", message, items.size());
  for (const auto& item : items) text += Line(item);
  Log(text);
}

}  // namespace

void Log(std::string_view message) { KivoLogger::Log(kLogTag, fmt::format("{}\n", message)); }
void Log(std::string_view message, const CacheFileNames& fileNames) { LogListing(message, fileNames); }
void Log(std::string_view message, const CacheEntries& entries) { LogListing(message, entries); }

void Log(std::string_view message, const KivoBaseCacherRegistry::Collection& registry) {
  LogListing(message, registry);
}

std::string About(std::string_view message, std::string_view cacheKey, std::string_view fileName) {
  return fmt::format("{}\n Cache key: {}\n File name: {}", message, cacheKey, fileName);
}

}  // namespace Kivo::Base::KivoBaseCacherLogHelper
