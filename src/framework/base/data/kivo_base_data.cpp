/*
 * Loads the runtime data from a resource into one kept object, then asks the system for the
 * advertising identifier to fill in the device part. The caller gets a reference to that object,
 * and the identifier may arrive in it later.
 */
#include "framework/base/data/kivo_base_data.h"

#include "engine/io/resources.h"
#include "framework/base/data/known_fields.h"
#include "framework/base/logging/kivo_logger.h"
#include "platform/advertising_identifier.h"

namespace Kivo::Base {

namespace {

constexpr std::string_view kBaseRuntimeDataResource = "KivoBaseRuntimeData.json";
const std::string kLogTag = KivoLogger::Tag("orange", "KivoBaseData");

KivoBaseRuntimeCoreData ReadResource() {
  try {
    const auto json = Resources::ReadBytes(kBaseRuntimeDataResource);
    if (json) return ParseKnownFields<KivoBaseRuntimeCoreData>(*json);
  } catch (const ContentError&) {
    // The error's own text may quote an analytics key.
    KivoLogger::LogError(kLogTag,
                         fmt::format("{} cannot be read; using the defaults.", kBaseRuntimeDataResource));
  }
  // Reached after an error and also when the resource gives no bytes; only the error is logged.
  return {};
}

}  // namespace

KivoBaseRuntimeCoreData& KivoBaseData::GetRuntimeCoreData() {
  KivoLogger::Log(kLogTag, "Reading runtime core data.");
  // Replaces the whole object, device part included, so the request has to come after it.
  coreData = ReadResource();
  ReadDeviceInformationData();
  return coreData;
}

void KivoBaseData::ReadDeviceInformationData() {
  KivoLogger::Log(kLogTag, "Reading device information data.");
  const auto answer = std::bind_front(&KivoBaseData::OnRequestAdvertisingIdentifierComplete, this);
  // When the request returns false, the answer is given here: no identifier and tracking off.
  if (!AdvertisingIdentifier::Request(this, answer)) answer("", false, "");
}

void KivoBaseData::OnRequestAdvertisingIdentifierComplete(const std::string& identifier, bool trackingEnabled,
                                                          const std::string&) {
  coreData.deviceInformationData = {identifier, trackingEnabled};
}

}  // namespace Kivo::Base
