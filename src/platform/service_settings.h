#pragma once

#include <string>
#include <string_view>

/// Every address and key of the build: the texts in the resource "ServiceSettings.json".
namespace ServiceSettings {

/// `fallback` when the key is absent or the file unreadable. An empty address means "do not connect".
/// It reads the file, so it is nothing to call every frame.
std::string Get(std::string_view key, std::string_view fallback = {});

}  // namespace ServiceSettings
