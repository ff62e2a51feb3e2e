/*
 * Loads the module's root level once and publishes changes of the on-screen flag. HoldOnScreen
 * keeps one set of holders shared by all loaders, and SetIsModuleOnScreen takes part in it under
 * the null holder.
 */
#include "framework/crosspromotion/cp_loader.h"

#include "engine/core/enum_names.h"
#include "engine/scene/levels.h"
#include "framework/base/data/kivo_base_module_keys.h"
#include "framework/base/events/module_events.h"
#include "framework/base/tasks/kivo_base_task.h"
#include "framework/crosspromotion/cp_manager.h"
#include "framework/crosspromotion/cp_module_settings.h"

namespace Kivo::CrossPromotion {

using namespace Base;

void CPLoader::HoldOnScreen(const Tracked* holder, bool holds) {
  const bool wasOnScreen = !holders.empty();
  if (holds) {
    holders.insert(holder);
  } else {
    holders.erase(holder);
  }
  // A second holder joining, or one of two leaving, keeps the set non-empty, so nothing is
  // published.
  if (wasOnScreen == !holders.empty()) return;
  KivoBaseEventAggregator::GetEvent<OnModuleOnScreenEvent>().Publish(KivoBaseModuleKeys::KivoCrosspromotion,
                                                                     holds);
}

void CPLoader::LoadAndInitializeModule() {
  // The flag covers the frames while the level loads, the instance the time after that.
  if (isCPSceneLoading || CPManager::Instance()) return;
  isCPSceneLoading = true;
  KivoBaseTask(LoadCPScene(), true, this);
}

std::string CPLoader::GetModuleKey() const { return KivoBaseModuleKeys::KivoCrosspromotion; }

Routine CPLoader::LoadCPScene() {
  const auto load = Levels::LoadAsync(EnumName(CPModuleType::CPMain), LoadMode::Additive);
  while (!load->isDone) co_await NextFrame();
  isCPSceneLoading = false;
}

}  // namespace Kivo::CrossPromotion
