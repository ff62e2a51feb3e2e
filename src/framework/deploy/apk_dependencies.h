#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Kivo::Deploy::Runtime {

/// Names the resource that must stay in the app's own package when the rest goes into an expansion file.
class APKDependencies : public Component {
 public:
  static void Describe(Type<APKDependencies>& type) {
    type.Field("runtimeSettingsFile", &APKDependencies::runtimeSettingsFile);
  }

  std::string runtimeSettingsFile;
};

}  // namespace Kivo::Deploy::Runtime
