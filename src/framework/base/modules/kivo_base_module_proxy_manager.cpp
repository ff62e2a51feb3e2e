/*
 * Builds a proxy for each registered class, keeps those whose module is enabled, and starts them
 * in registration order. A module answers with an event carrying its key, which strikes that key
 * from the awaited list; once the list is empty, the all-initialized event is raised. As that may
 * happen within the load call, subscribers must be in place before it.
 */
#include "framework/base/modules/kivo_base_module_proxy_manager.h"

#include <set>

#include "framework/base/data/kivo_base_runtime_core_data.h"
#include "framework/base/events/module_events.h"
#include "framework/base/logging/kivo_logger.h"

namespace Kivo::Base {

namespace {

const std::string kLogTag = KivoLogger::Tag("orange", "KivoBaseModuleProxyManager");

void LogMessage(std::string_view message) { KivoLogger::Log(kLogTag, message); }

void LogList(std::string message, const std::vector<std::string>& list) {
  // Returns early so that no text is put together while logging is off.
  if (!KivoLogger::IsEnabled()) return;
  message += '\n';
  for (const std::string& element : list) message += "\t-> " + element + '\n';
  LogMessage(message);
}

std::set<std::string> GetEnabledModulesKeys(const KivoBaseRuntimeCoreData& coreData) {
  std::set<std::string> keys;
  for (const ModuleInformationData* module : coreData.GetModuleInformationData()) {
    if (module->enabled) keys.insert(module->ModuleKey());
  }
  return keys;
}

/// Of two proxies with one key, the later stays.
KivoBaseReflectionHelper::Proxies InstantiateEnabledModuleProxies(const KivoBaseRuntimeCoreData& coreData) {
  std::set<std::string> keys = GetEnabledModulesKeys(coreData);
  // The game's proxy is kept even if the core data does not list its module.
  keys.insert(KivoBaseModuleKeys::KivoGameProxy);

  auto proxies = KivoBaseReflectionHelper::CreateInstance();
  // Walks from the back, and each proxy that is kept uses up its key. With A enabled and proxies
  // A, B, A, the last A claims the key, B is not in the set, and the first A finds its key gone.
  // Rejected proxies are only emptied here, so the iterators stay valid and the others keep their
  // order.
  for (auto proxy = proxies.rbegin(); proxy != proxies.rend(); ++proxy) {
    const std::string key = (*proxy)->GetModuleKey();
    if (keys.erase(key) > 0) {
      LogMessage("Module proxy " + key + " instantiated properly.");
    } else {
      LogMessage("Removing module proxy for " + key + ". Module is disabled or its key duplicated.");
      proxy->reset();
    }
  }
  std::erase(proxies, nullptr);
  return proxies;
}

}  // namespace

KivoBaseModuleProxyManager::KivoBaseModuleProxyManager(const KivoBaseRuntimeCoreData& coreData)
    : moduleProxies(InstantiateEnabledModuleProxies(coreData)) {
  KivoBaseEventAggregator::GetEvent<OnModuleInitializedEvent>().Subscribe(
      this, &KivoBaseModuleProxyManager::OnModuleInitialized);
}

void KivoBaseModuleProxyManager::LoadAndInitializeEnabledModules() {
  pendingModulesKeys.clear();
  if (moduleProxies.empty()) {
    LogMessage("Could not find any enabled modules to initialize. Skipping the step. ");
    OnAllModulesInitialized.Raise();
    return;
  }

  // All are awaited before any is called, or one that reports at once would complete the launch.
  for (const auto& proxy : moduleProxies) pendingModulesKeys.push_back(proxy->GetModuleKey());
  for (const auto& proxy : moduleProxies) {
    LogMessage("Loading a module with key " + proxy->GetModuleKey());
    proxy->LoadAndInitializeModule();
  }
}

bool KivoBaseModuleProxyManager::IsAnyModuleOnScreen() const {
  for (auto proxy = moduleProxies.rbegin(); proxy != moduleProxies.rend(); ++proxy) {
    if (!(*proxy)->IsModuleOnScreen()) continue;
    LogMessage("Module with key " + (*proxy)->GetModuleKey() + " is on screen.");
    return true;
  }
  return false;
}

void KivoBaseModuleProxyManager::OnModuleInitialized(const std::string& moduleKey) {
  LogMessage("Loaded and initialized a module with key " + moduleKey);
  // A report whose key is not awaited removes nothing, so a repeated one cannot stand in for a
  // module still pending.
  std::erase(pendingModulesKeys, moduleKey);
  if (!pendingModulesKeys.empty()) {
    LogList("Waiting for following modules.", pendingModulesKeys);
    return;
  }
  LogMessage("There are no more pending modules. All modules are initialized.");
  OnAllModulesInitialized.Raise();
}

}  // namespace Kivo::Base
