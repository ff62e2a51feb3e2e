#pragma once

#include <string>

#include "engine/io/resources.h"

namespace Kivo::Advertisement {

struct KivoAdsConsts {
  static inline const std::string KivoAdsRuntimeDataFileName = "KivoAdsRuntimeData";

  /// Where a build's tools find the packaged configuration.
  static std::string KivoAdConfigurationFolderPath() { return Resources::AssetsFolder() + "/resources"; }
  static std::string KivoAdConfigurationJsonDataFilePath() {
    return KivoAdConfigurationFolderPath() + "/" + KivoAdsRuntimeDataFileName + ".json";
  }
};

}  // namespace Kivo::Advertisement
