#pragma once

#include "engine/core/record_fields.h"
#include "engine/scene/component.h"
#include "framework/base/data/kivo_base_runtime_core_data.h"

namespace Kivo::Base {

/// Holds runtime data in a level, for the build's tools. The framework itself reads only the resource.
class KivoBaseRuntimeSettings : public Component {
 public:
  static void Describe(Type<KivoBaseRuntimeSettings>& type) {
    type.Field("runtimeCoreData", &KivoBaseRuntimeSettings::runtimeCoreData);
  }

  KivoBaseRuntimeCoreData runtimeCoreData;
};

}  // namespace Kivo::Base
