#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"

/// Values that can be changed without a new build: one JSON object, fetched from the `RemoteSettingsUrl` of
/// `ServiceSettings`. They last for the run; whoever needs one on an offline day caches it.
namespace RemoteSettings {

/// New values have replaced the old ones.
inline Event<> OnUpdated;

/// Does nothing without an address. A failure is logged; it changes nothing and raises nothing.
void Fetch();

bool HasKey(std::string_view key);
/// Empty when the key is absent. A value that is no text comes as its JSON.
std::string GetString(std::string_view key);
/// `fallback` when the key is absent or holds something else.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);

}  // namespace RemoteSettings
