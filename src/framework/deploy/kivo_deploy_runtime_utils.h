#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/enum_names.h"
#include "engine/core/text.h"
#include "framework/deploy/deployment_info.h"

/// Finds deployment markers by name.
namespace Kivo::Deploy::Runtime::KivoDeployRuntimeUtils {

/// Such as "Kivo.Deploy.Platforms.Google".
std::string FullName(IPlatform platform);
std::string FullName(IPlan plan);
std::string FullName(IBuildEnvironment environment);

/// The marker of that exact full name.
template <class Kind>
std::optional<Kind> GetClass(std::string_view classNameWithNameSpace) {
  for (const Kind marker : kEnumValues<Kind>) {
    if (FullName(marker) == classNameWithNameSpace) return marker;
  }
  return std::nullopt;
}

/// The marker of that simple name, in any letter case.
template <class Kind>
std::optional<Kind> GetClassFromDifferentStringFormat(std::string_view name) {
  for (const Kind marker : kEnumValues<Kind>) {
    if (ToLower(EnumName(marker)) == ToLower(name)) return marker;
  }
  return std::nullopt;
}

/// By exact simple name; `Unknown` when there is no such marker. The name of the kind itself, such as
/// "IPlatform", is a `ContentError`.
IPlatform GetPlatform(std::string_view platformName);
IPlan GetPlan(std::string_view planName);
IBuildEnvironment GetBuildEnvironment(std::string_view buildEnvironmentName);

IPlan GetPlanFromDifferentStringFormat(std::string_view planName);

bool IsAndroidPlatform(IPlatform targetPlatform);

}  // namespace Kivo::Deploy::Runtime::KivoDeployRuntimeUtils
