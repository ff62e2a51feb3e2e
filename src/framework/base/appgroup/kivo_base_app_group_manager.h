#pragma once

#include <string>
#include <vector>

#include "framework/base/kivo_base_initializable.h"

namespace Kivo::Base {

/// Keeps the list of the maker's installed apps, in a file that they share on iOS.
class KivoBaseAppGroupManager final : public IKivoBaseInitializable {
 public:
  static KivoBaseAppGroupManager& Instance();

  /// The folder of the group that the service setting "AppGroupName" names; empty when there is none.
  static std::string GetSharedFolderPath();

  /// Drops the apps that were deleted and adds this one. Only on iOS and in an editor.
  void Initialize() override;

  /// Their bundle identifiers.
  std::vector<std::string> GetInstalledAppsList() const { return installedApps; }

 private:
  std::vector<std::string> installedApps;
};

}  // namespace Kivo::Base
