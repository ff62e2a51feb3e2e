#pragma once

#include <string>

#include "engine/io/resources.h"

namespace Kivo::Advertisement {

struct KivoAdsConsts {
  static inline const std::string KivoAdsRuntimeDataFileName = "KivoAdsRuntimeData";

  /// Where the packaged configuration lies. The module itself asks for it by resource name, so that an
  /// overlay may stand in.
  static std::string KivoAdConfigurationFolderPath() { return Resources::AssetsFolder() + "/resources"; }
  static std::string KivoAdConfigurationJsonDataFilePath() {
    return KivoAdConfigurationFolderPath() + "/" + KivoAdsRuntimeDataFileName + ".json";
  }
};

}  // namespace Kivo::Advertisement
