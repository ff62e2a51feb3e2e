/*
 * Reads the settings file on the first `GetValue` and answers later calls from the kept document.
 */
#include "framework/deploy/runtime_settings_loader.h"

#include "engine/core/log.h"
#include "engine/io/resources.h"

namespace Kivo::Deploy::Runtime {

std::optional<std::string> RuntimeSettingsLoader::GetValue(CommonRuntimeSettings key) {
  EnsureDataLoaded();
  if (!document || !document->Root().IsObject()) return std::nullopt;
  // Numbers and booleans count as absent, so a version code has to be stored as "12", not 12.
  const Data value = document->Root()[EnumName(key)];
  return value.IsString() ? std::optional(value.As<std::string>()) : std::nullopt;
}

void RuntimeSettingsLoader::EnsureDataLoaded() {
  // A failed read leaves `document` empty, so the next call tries, and logs, again.
  if (document) return;
  try {
    document = Resources::ReadData(fmt::format("{}.json", kFileName));
  } catch (const ContentError&) {
    // Reported below, like a missing file.
  }
  if (!document) Log::Error("Failed loading runtime settings, ensure the file exists and is not corrupted");
}

}  // namespace Kivo::Deploy::Runtime
