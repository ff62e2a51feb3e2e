/*
 * Composes the backend address from a base that depends on the test mode's tier and a query that
 * describes the build, the language and the enabled modules. The parts are joined as plain text:
 * the query begins directly with its first name, while each module's part brings its own leading
 * "&".
 */
#include "framework/base/backend/kivo_base_data_fetcher_url_manager.h"

#include "engine/core/text.h"
#include "engine/io/url.h"
#include "framework/base/kivo_base.h"
#include "framework/base/language/kivo_base_language_manager.h"
#include "framework/base/testmode/kivo_base_test_mode.h"
#include "platform/service_settings.h"

namespace Kivo::Base {

namespace {

/// Delimiters that mean nothing inside a query's value are sent as they are.
std::string Value(std::string_view text) { return Url::Escape(ToLower(text), "!$'()*,/:;?@[]"); }

}  // namespace

std::string KivoBaseDataFetcherUrlManager::GetBaseUrl() {
  switch (KivoBaseTestMode::Instance().TierType()) {
    case KivoBaseTestModeTierType::Production:
      return ServiceSettings::Get("DataUrlBaseProduction");
    case KivoBaseTestModeTierType::Preview:
      return ServiceSettings::Get("DataUrlBasePreview");
    case KivoBaseTestModeTierType::Staging:
      return ServiceSettings::Get("DataUrlBaseStaging");
  }
  // Reached only by a value that is none of the tiers above. The address would then consist of the
  // query alone.
  return {};
}

std::string KivoBaseDataFetcherUrlManager::GetBuildInformationUrl() {
  const BuildInformationData& build = KivoBase::Instance().RuntimeCoreData().buildInformationData;
  return fmt::format("bundle-identifier={}&release-platform={}&language={}{}", Value(build.bundleIdentifier),
                     Value(build.platform), Value(EnumName(KivoBaseLanguageManager::Instance().Language())),
                     GetModulesUrl());
}

std::string KivoBaseDataFetcherUrlManager::GetModulesUrl() {
  const KivoBaseRuntimeCoreData& data = KivoBase::Instance().RuntimeCoreData();
  // A disabled module contributes an empty text, so no stray "&" is left between or after the
  // parts.
  return GetModuleUrlParamsIfEnabled("crosspromotion", data.crossPromotionInformationData) +
         GetModuleUrlParamsIfEnabled("crosspromotion3", data.crossPromotion3InformationData);
}

std::string KivoBaseDataFetcherUrlManager::GetModuleUrlParamsIfEnabled(std::string_view part,
                                                                       const ModuleInformationData& module) {
  if (!module.enabled) return {};
  // `part` goes in unescaped, so it has to be fit for a parameter name.
  std::string query = fmt::format("&{}-api-version={}", part, Value(module.apiVersion));
  for (const std::string& argument : module.dataFetchingArguments) {
    // Arguments share one parameter name and keep their order. For the part "crosspromotion",
    // version "2" and the arguments "A", "" and "b", the result is
    // "&crosspromotion-api-version=2&crosspromotion-arg=a&crosspromotion-arg=b".
    if (!argument.empty()) query += fmt::format("&{}-arg={}", part, Value(argument));
  }
  return query;
}

}  // namespace Kivo::Base
