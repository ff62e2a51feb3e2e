#pragma once

#include <string_view>

#include "framework/base/caching/kivo_base_cacher_registry.h"

/// The cache's log lines. A listing is only built while the log is on.
namespace Kivo::Base::KivoBaseCacherLogHelper {

void Log(std::string_view message);
void Log(std::string_view message, const CacheFileNames& fileNames);
void Log(std::string_view message, const CacheEntries& entries);
void Log(std::string_view message, const KivoBaseCacherRegistry::Collection& registry);

/// The message, followed by the lines that name one file.
std::string About(std::string_view message, std::string_view cacheKey, std::string_view fileName);

}  // namespace Kivo::Base::KivoBaseCacherLogHelper
