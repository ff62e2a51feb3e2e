#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "framework/base/data/kivo_base_data.h"

namespace Kivo::Base {

class KivoBaseModuleProxyManager;

/// The framework's entry point. The first use of `Instance` builds it; `LaunchUtilitiesAndModules` then
/// starts the enabled modules and, once they are ready, the backend fetch.
class KivoBase : public Component {
 public:
  KivoBase();
  ~KivoBase() override;

  static KivoBase& Instance();

  /// Whether any module covers the game. It never builds the framework.
  static bool IsOnScreen();

  /// Raised by every launch that completes, without waiting for the backend's reply.
  Event<> OnUtilitiesAndModulesLaunched;
  /// A module's key and whether it now covers the game; from the first completed launch on.
  Event<const std::string&, bool> OnIsOnScreen;

  KivoBaseRuntimeCoreData& RuntimeCoreData() { return *runtimeCoreData; }

  /// May be called again; that launch completes only if every module reports again.
  void LaunchUtilitiesAndModules();

 private:
  void Initialize();

  void HandleOnTestModeToggled(bool isEnabled);
  void HandleOnTestModeHidden();
  void HandleOnAllModulesInitialized();
  void HandleOnModuleOnScreenEvent(const std::string& moduleKey, bool isOnScreen);
  void RaiseOnUtilitiesAndModulesLaunched();

  void TryFetchData();
  void FetchData(bool isForced);
  void HandleOnDataReFetchRequested();
  void HandleOnDataFetchComplete(const std::string& reply);
  void HandleOnDataFetchFailure();

  static inline Ref<KivoBase> instance;

  KivoBaseData baseData;
  KivoBaseRuntimeCoreData* runtimeCoreData = nullptr;  // kept by `baseData`
  std::string dataFetcherJSON;                         // the last backend reply
  std::unique_ptr<KivoBaseModuleProxyManager> moduleProxyManager;
};

}  // namespace Kivo::Base
