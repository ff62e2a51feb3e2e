#pragma once

#include <string>

#include "engine/core/ref.h"
#include "framework/base/data/kivo_base_runtime_core_data.h"

namespace Kivo::Base {

/// Reads the runtime data and keeps it, so that the system's late answers have somewhere to land.
class KivoBaseData : public Tracked {
 public:
  /// Reads afresh. A resource that is missing or unreadable gives the defaults, with everything off.
  KivoBaseRuntimeCoreData& GetRuntimeCoreData();

 private:
  void ReadDeviceInformationData();
  void OnRequestAdvertisingIdentifierComplete(const std::string& identifier, bool trackingEnabled,
                                              const std::string& error);

  KivoBaseRuntimeCoreData coreData;
};

}  // namespace Kivo::Base
