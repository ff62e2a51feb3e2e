#pragma once

#include <string>
#include <string_view>

namespace Kivo::Base {

struct ModuleInformationData;

/// Builds the address of the backend configuration.
struct KivoBaseDataFetcherUrlManager {
  static std::string GetUrl() { return GetBaseUrl() + GetBuildInformationUrl(); }

  /// The service setting for the tier chosen in test mode. The query is appended as it stands.
  static std::string GetBaseUrl();
  /// The query. Its values are lower-cased and percent-encoded.
  static std::string GetBuildInformationUrl();
  static std::string GetModulesUrl();
  static std::string GetModuleUrlParamsIfEnabled(std::string_view part, const ModuleInformationData& module);
};

}  // namespace Kivo::Base
