#include "platform/service_settings.h"

#include "engine/core/log.h"
#include "engine/io/resources.h"

std::string ServiceSettings::Get(std::string_view key, std::string_view fallback) {
  try {
    const auto file = Resources::ReadData("ServiceSettings.json");
    if (file) return file->Root().Get(key, std::string(fallback));
  } catch (const ContentError&) {
    // The error's own text may quote a secret.
    Log::Error("ServiceSettings.json: \"{}\" cannot be read; the file must be one object of texts", key);
  }
  return std::string(fallback);
}
