/*
 * Turns deployment markers into full names and names back into markers, where the three exact
 * lookups share `Find` and `GetPlanFromDifferentStringFormat` ignores letter case.
 */
#include "framework/deploy/kivo_deploy_runtime_utils.h"

namespace Kivo::Deploy::Runtime::KivoDeployRuntimeUtils {
namespace {

// A kind's own name throws, but any other name without a marker gives `Unknown`: "Google" is
// found, while "google" is not, since the match is exact.
template <class Kind>
Kind Find(std::string_view name, std::string_view kindName) {
  if (name == kindName) throw ContentError("{} is a kind of marker, not a marker", name);
  return ParseEnum<Kind>(name).value_or(Kind::Unknown);
}

}  // namespace

std::string FullName(IPlatform platform) {
  return fmt::format("Kivo.Deploy.Platforms.{}", EnumName(platform));
}

std::string FullName(IPlan plan) { return fmt::format("Kivo.Deploy.Plans.{}", EnumName(plan)); }

std::string FullName(IBuildEnvironment environment) {
  return fmt::format("Kivo.Deploy.BuildEnvironment.{}", EnumName(environment));
}

IPlatform GetPlatform(std::string_view platformName) { return Find<IPlatform>(platformName, "IPlatform"); }

IPlan GetPlan(std::string_view planName) { return Find<IPlan>(planName, "IPlan"); }

IBuildEnvironment GetBuildEnvironment(std::string_view buildEnvironmentName) {
  return Find<IBuildEnvironment>(buildEnvironmentName, "IBuildEnvironment");
}

IPlan GetPlanFromDifferentStringFormat(std::string_view planName) {
  return GetClassFromDifferentStringFormat<IPlan>(planName).value_or(Plans::Unknown);
}

// Rules out two markers instead of listing the rest, so a new store added to `IPlatform` counts as
// Android unless it is excluded here too.
bool IsAndroidPlatform(IPlatform targetPlatform) {
  return targetPlatform != Platforms::IOS && targetPlatform != Platforms::Unknown;
}

}  // namespace Kivo::Deploy::Runtime::KivoDeployRuntimeUtils
