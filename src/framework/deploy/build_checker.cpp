/*
 * Provides the facts about the running build, read once from the runtime settings and then kept.
 * FillBuildData turns the text of each setting into its type and throws ContentError at the first
 * one that is missing or malformed. Determine answers that error by replacing the whole record
 * with fixed stand-by values, so callers of GetData get a complete record either way. The result
 * is logged in both cases.
 */
#include "framework/deploy/build_checker.h"

#include <charconv>

#include "engine/core/log.h"
#include "framework/deploy/kivo_deploy_runtime_utils.h"
#include "framework/deploy/runtime_settings_loader.h"
#include "platform/product.h"

namespace Kivo::Deploy::Runtime {
namespace {

int ToInt(std::string_view text) {
  std::string_view digits = Trim(text);
  // from_chars accepts a minus but no plus, so one plus is removed by hand: " +12 " gives 12.
  // "+-5" keeps its plus and is refused, where it would otherwise pass as -5.
  if (digits.starts_with('+') && !digits.starts_with("+-")) digits.remove_prefix(1);
  int number = 0;
  const char* const last = digits.data() + digits.size();
  const auto [end, error] = std::from_chars(digits.data(), last, number);
  // Reaching the end matters as much as the error code: "12a" parses as 12 but stops early. Empty
  // text and numbers too large for an int are refused through the error code.
  if (error != std::errc() || end != last) throw ContentError("\"{}\" is no whole number", text);
  return number;
}

bool ToBool(std::string_view text) {
  const std::string word = ToLower(Trim(text));
  // Case and outer spaces do not matter, but "1" and "yes" are refused.
  if (word != "true" && word != "false") throw ContentError("\"{}\" is neither true nor false", text);
  return word == "true";
}

/// By name or by number.
template <NamedEnum E>
E ToEnum(std::string_view text) {
  for (const E value : kEnumValues<E>) {
    // Both comparisons are on exact text, without trimming: "1" finds the value 1, while "01" or "
    // 1" finds nothing.
    if (text == EnumName(value) || text == std::to_string(static_cast<int>(value))) return value;
  }
  throw ContentError("\"{}\" names no mode", text);
}

}  // namespace

const BuildChecker::BuildData& BuildChecker::GetData() {
  // A local static is initialised once, even with several threads calling. A fallback record is
  // therefore kept too, and the settings are not read again.
  static const BuildData data = Determine();
  return data;
}

BuildChecker::BuildData BuildChecker::Determine() {
  BuildData data;
  try {
    // Only ContentError leads to the fallback; other exceptions pass through to the caller of
    // GetData, and its next call then tries again.
    FillBuildData(data);
  } catch (const ContentError& error) {
    Log::Error(
        "BuildChecker.Determine: There is a problem filling the build data!("
        "BuildChecker.FillPlatformData: Fields missing or could not parse value \r\n {}\n"
        ") Will use automatically generated data instead.",
        error.what());
    SetFakeBuildData(data);
  }
  PrintData(data);
  return data;
}

void BuildChecker::FillBuildData(BuildData& data) {
  using Key = CommonRuntimeSettings;
  RuntimeSettingsLoader loader;
  // Returns a copy of the text. The parsers below take views of it, which is fine because the
  // temporary lives until the end of each statement.
  const auto read = [&](Key key) {
    const auto text = loader.GetValue(key);
    if (!text) throw ContentError("\"{}\" is missing or no text", EnumName(key));
    return *text;
  };

  data.engineVersion = read(Key::EngineVersion);
  data.vcsVersion = read(Key::VCSVersion);
  data.deploymentInfo = {KivoDeployRuntimeUtils::GetPlatform(read(Key::Platform)),
                         KivoDeployRuntimeUtils::GetPlan(read(Key::Plan)),
                         KivoDeployRuntimeUtils::GetBuildEnvironment(read(Key::BuildEnvironment))};
  data.bundleVersion = read(Key::BundleVersion);
  data.bundleIdentifier = read(Key::BundleIdentifier);
  data.bundleVersionCode = ToInt(read(Key::BundleVersionCode));
  data.overlayMode = ToEnum<OverlayMode>(read(Key::OverlayMode));
  data.advertisementEnabled = ToBool(read(Key::AdvertisementEnabled));
  data.obbMode = ToEnum<OBBMode>(read(Key::OBBMode));
  data.obbVersion = ToInt(read(Key::OBBVersion));
}

void BuildChecker::SetFakeBuildData(BuildData& data) {
  Log::Warning("Fake data");
  // Assigns the whole record, so nothing survives from a reading that failed halfway. Members not
  // named here, such as obbVersion, take their default values.
  data = {.vcsVersion = "222",
          .engineVersion = Product::engineVersion,
          .deploymentInfo = DeploymentInfo::Default(),
          .bundleVersion = "111",
          .bundleIdentifier = "com.mossberry.unknown",
          .bundleVersionCode = 1};
}

// Runs after the fallback as well, so the log shows the values actually in use.
void BuildChecker::PrintData(const BuildData& data) {
  using KivoDeployRuntimeUtils::FullName;
  Log::Info("buildData.bundleVersion={}", data.bundleVersion);
  Log::Info("buildData.engineVersion={}", data.engineVersion);
  Log::Info("buildData.vcsVersion={}", data.vcsVersion);
  Log::Info("buildData.deploymentInfo.environment={}", FullName(data.deploymentInfo.environment));
  Log::Info("buildData.deploymentInfo.platform={}", FullName(data.deploymentInfo.platform));
  Log::Info("buildData.deploymentInfo.plan={}", FullName(data.deploymentInfo.plan));
  Log::Info("buildData.advertisementpEnabled={}", data.advertisementEnabled ? "True" : "False");
  Log::Info("buildData.bundleIdentifier={}", data.bundleIdentifier);
  Log::Info("buildData.overlayMode={}", EnumName(data.overlayMode));
  Log::Info("buildData.obbMode={}", EnumName(data.obbMode));
  Log::Info("buildData.obbVersion={}", data.obbVersion);
}

}  // namespace Kivo::Deploy::Runtime
