#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "framework/base/modules/kivo_base_module_proxy.h"

namespace Kivo::Base {

struct KivoBaseRuntimeCoreData;

/// Keeps the proxies of the enabled modules, starts them and waits for their reports.
class KivoBaseModuleProxyManager : public Tracked {
 public:
  explicit KivoBaseModuleProxyManager(const KivoBaseRuntimeCoreData& coreData);

  /// Raised by every report that leaves no module awaited.
  Event<> OnAllModulesInitialized;

  /// Awaits every module anew, whatever an earlier launch still waited for. Nothing times out.
  void LoadAndInitializeEnabledModules();
  bool IsAnyModuleOnScreen() const;

 private:
  void OnModuleInitialized(const std::string& moduleKey);

  KivoBaseReflectionHelper::Proxies moduleProxies;
  std::vector<std::string> pendingModulesKeys;
};

}  // namespace Kivo::Base
