#pragma once

#include <string>
#include <string_view>
#include <system_error>

/// Small values that outlast the run: one flat object in "preferences.json" in the data folder, read on
/// first use. A file that cannot be read is set aside, never overwritten. Main thread only.
namespace Preferences {

bool HasKey(std::string_view key);

/// `fallback` when the key is absent or holds a value of another kind.
std::string GetString(std::string_view key, std::string_view fallback = {});
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);

/// Changes stay in memory until `Save`. Texts are UTF-8.
void SetString(std::string_view key, std::string_view value);
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void DeleteKey(std::string_view key);

/// Writes the changes durably, if there are any; the engine does so too when the app pauses or quits.
/// A failure is logged and gives false, and the changes wait for the next call.
bool Save();
/// The same, and `error` tells why it failed; it is cleared when it did not.
bool Save(std::error_code& error);

/// Forgets the changes and reads the file again.
void Reload();

}  // namespace Preferences
