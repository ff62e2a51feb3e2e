#pragma once

#include <string>
#include <string_view>

/// The folders that the apps of one maker share on a device.
namespace AppGroupFolder {

/// Empty when the group has no name or the system has no such folders.
std::string Find(std::string_view groupName);

}  // namespace AppGroupFolder
