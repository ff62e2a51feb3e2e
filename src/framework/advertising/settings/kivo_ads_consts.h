#pragma once

#include <string>

#include "engine/io/resources.h"

namespace Kivo::Advertisement {

struct KivoAdsConsts {
  static inline const std::string KivoAdsRuntimeDataFileName = "KivoAdsRuntimeData";

  /// The packaged file. The module itself asks for the resource by name, so that an overlay may stand in.
  static std::string KivoAdConfigurationFolderPath() { return Resources::AssetsFolder() + "/resources"; }
  static std::string KivoAdConfigurationJsonDataFilePath() {
    return KivoAdConfigurationFolderPath() + "/" + KivoAdsRuntimeDataFileName + ".json";
  }
};

}  // namespace Kivo::Advertisement
