#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <system_error>

/// Whole files, by path. Nothing here throws. Safe on any thread.
namespace Files {

bool Exists(const std::string& path);

/// None when the file is absent or cannot be read.
std::optional<std::string> Read(const std::string& path);

/// Replaces the file so that a crash or power cut at any moment leaves the old content or the new,
/// whole. Makes the folder when needed. After an error the old file is untouched.
[[nodiscard]] std::error_code Replace(const std::string& path, std::string_view bytes);

/// Renames an unreadable file to a free name beside it, so that nothing overwrites it.
[[nodiscard]] std::error_code SetAside(const std::string& path);

/// Removes a file, or a folder with all that is in it. An absent one is no error.
std::error_code Remove(const std::string& path);

std::error_code MakeFolder(const std::string& path);

}  // namespace Files
