#pragma once

#include <string>

#include "framework/deploy/deployment_info.h"

namespace Kivo::Deploy::Runtime {

/// Where the version of the expansion file comes from, if the build has one.
BOOST_DEFINE_ENUM_CLASS(OBBMode, None, BySettingsVersion, ByVersionCode)
BOOST_DEFINE_ENUM_CLASS(OverlayMode, Full, SettingsPageOnly)

/// The facts of this build, read on first use and kept. If any setting is missing or wrong, fixed
/// values stand in for all of them.
class BuildChecker {
 public:
  struct BuildData {
    std::string vcsVersion;
    std::string engineVersion;
    DeploymentInfo deploymentInfo;
    std::string bundleVersion;
    std::string bundleIdentifier;
    int bundleVersionCode = 0;
    OverlayMode overlayMode = OverlayMode::Full;
    bool advertisementEnabled = false;
    OBBMode obbMode = OBBMode::None;
    int obbVersion = 1;
  };

  static const BuildData& GetData();
  static IPlatform GetPlatform() { return GetData().deploymentInfo.platform; }
  static IPlan GetPlan() { return GetData().deploymentInfo.plan; }
  static IBuildEnvironment GetBuildEnvironment() { return GetData().deploymentInfo.environment; }

 private:
  static BuildData Determine();
  /// Throws a `ContentError` at the first setting that is missing or wrong.
  static void FillBuildData(BuildData& data);
  static void SetFakeBuildData(BuildData& data);
  static void PrintData(const BuildData& data);
};

}  // namespace Kivo::Deploy::Runtime
