/*
 * Joins the device's shared folder and the group name, creating nothing on disk.
 */
#include "platform/app_group_folder.h"

#include <fmt/core.h>

#include "platform/device.h"

std::string AppGroupFolder::Find(std::string_view groupName) {
  if (groupName.empty() || !Device::appGroupsFolder) return {};
  return fmt::format("{}/{}", *Device::appGroupsFolder, groupName);
}
