/*
 * Maintains a JSON file in the app group's shared folder, where each app enters its bundle
 * identifier and data folder. `Initialize` reads the file, drops entries whose folder is gone,
 * adds the running app if it is absent, and keeps the resulting identifiers for
 * `GetInstalledAppsList`. Where there is no shared folder or the file cannot be parsed, the list
 * stays empty.
 */
#include "framework/base/appgroup/kivo_base_app_group_manager.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/application.h"
#include "engine/io/files.h"
#include "framework/base/data/known_fields.h"
#include "framework/base/logging/kivo_logger.h"
#include "platform/app_group_folder.h"
#include "platform/device.h"
#include "platform/product.h"
#include "platform/service_settings.h"

namespace Kivo::Base {

struct KivoBaseIOSAppData {
  std::string bundleID, dataPath;
};
BOOST_DESCRIBE_STRUCT(KivoBaseIOSAppData, (), (bundleID, dataPath))

struct KivoBaseAppGroupJSONData {
  std::vector<KivoBaseIOSAppData> appDatas;
};
BOOST_DESCRIBE_STRUCT(KivoBaseAppGroupJSONData, (), (appDatas))

namespace {

constexpr std::string_view kJSONFileName = "KivoGamesGroupData.json";
constexpr std::string_view kClassName = "KivoBaseAppGroupManager";

std::string AppGroupName() { return ServiceSettings::Get("AppGroupName"); }

void Log(std::string_view message) { KivoLogger::Log(KivoLogger::Tag("orange", kClassName), message); }
void LogError(std::string_view message) { KivoLogger::Log(KivoLogger::Tag("red", kClassName), message); }

// A missing file and a broken one are kept apart: the first gives an empty list to start from, the
// second gives none, on which `Initialize` stops and leaves the file as it is.
std::optional<KivoBaseAppGroupJSONData> LoadJSONDataFile(const std::string& path) {
  if (!Files::Exists(path)) return KivoBaseAppGroupJSONData();
  try {
    return ParseKnownFields<KivoBaseAppGroupJSONData>(Files::Read(path).value_or(""));
  } catch (const ContentError& error) {
    LogError(fmt::format("Failed to load or create file.\n{}", error.what()));
    return std::nullopt;
  }
}

void VerifyAppsInJSONData(KivoBaseAppGroupJSONData& data) {
  std::erase_if(data.appDatas, [](const KivoBaseIOSAppData& app) {
    // Receives the error so that the check does not throw. An entry whose path cannot be examined
    // counts as gone, like one whose path is a plain file.
    std::error_code absent;
    if (std::filesystem::is_directory(app.dataPath, absent)) return false;
    Log(fmt::format("Removed {} from {}", app.bundleID, kJSONFileName));
    return true;
  });
}

bool AddCurrentAppDataInJSONData(KivoBaseAppGroupJSONData& data) {
  // The identifier alone decides, so an existing entry keeps the data path it has.
  if (std::ranges::count(data.appDatas, Product::identifier, &KivoBaseIOSAppData::bundleID) > 0) return false;
  data.appDatas.push_back({Product::identifier, Application::dataFolder});
  Log("Added AppData for: " + Product::identifier);
  return true;
}

void SaveJSONData(const KivoBaseAppGroupJSONData& data, const std::string& path) {
  if (const auto error = Files::Replace(path, WriteData(data)))
    LogError("Failed to save JSON data.\n" + error.message());
}

void LogInstalledApps(const std::vector<std::string>& apps) {
  std::string text = "Apps in App Group:\n";
  // Numbered from 1, as in "1. first" and "2. second".
  for (int position = 1; const std::string& app : apps) text += fmt::format("{}. {}\n", position++, app);
  Log(text);
}

}  // namespace

KivoBaseAppGroupManager& KivoBaseAppGroupManager::Instance() {
  static KivoBaseAppGroupManager instance;
  return instance;
}

std::string KivoBaseAppGroupManager::GetSharedFolderPath() { return AppGroupFolder::Find(AppGroupName()); }

void KivoBaseAppGroupManager::Initialize() {
  // Cleared before the early returns, so that a repeated call neither doubles the entries nor
  // leaves old ones behind.
  installedApps.clear();
  if (!Application::isEditor && !Device::IsIOS()) return;

  const std::string folder = GetSharedFolderPath();
  if (folder.empty()) {
    Log("Shared folder path is null. App is not part of the group: " + AppGroupName());
    return;
  }
  const std::string path = fmt::format("{}/{}", folder, kJSONFileName);
  auto data = LoadJSONDataFile(path);
  if (!data) return;

  // Goes before the adding. If this app's own entry names a folder that no longer exists, it is
  // removed here and entered again with the present folder.
  VerifyAppsInJSONData(*data);
  if (AddCurrentAppDataInJSONData(*data)) SaveJSONData(*data, path);
  // Filled from memory, so the list is complete even if saving failed. A newly added app comes
  // last.
  for (const KivoBaseIOSAppData& app : data->appDatas) installedApps.push_back(app.bundleID);
  LogInstalledApps(installedApps);
}

}  // namespace Kivo::Base
