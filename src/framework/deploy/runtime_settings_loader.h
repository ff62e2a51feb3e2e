#pragma once

#include <optional>
#include <string>

#include "engine/core/data.h"
#include "engine/core/enum_names.h"

namespace Kivo::Deploy::Runtime {

/// The keys of the runtime settings.
BOOST_DEFINE_ENUM_CLASS(CommonRuntimeSettings, VCSVersion, EngineVersion, BuildEnvironment, Platform, Plan,
                        BundleVersion, BundleIdentifier, BundleVersionCode, OverlayMode, AdvertisementEnabled,
                        OBBMode, OBBVersion, AndroidTargetSDK)

class IRuntimeSettingsLoader {
 public:
  virtual ~IRuntimeSettingsLoader() = default;

  /// None when the settings cannot be read, or hold no text under that key.
  virtual std::optional<std::string> GetValue(CommonRuntimeSettings key) = 0;
};

/// Reads the settings that the build wrote into the packaged resources.
class RuntimeSettingsLoader : public IRuntimeSettingsLoader {
 public:
  static constexpr std::string_view kFileName = "KivoRuntimeSettings";

  std::optional<std::string> GetValue(CommonRuntimeSettings key) override;

 private:
  void EnsureDataLoaded();

  std::optional<DataFile> document;
};

}  // namespace Kivo::Deploy::Runtime
