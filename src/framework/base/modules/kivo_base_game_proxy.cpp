/*
 * Reports the game as initialized within the load call itself, and announces its on-screen state
 * under the same module key.
 */
#include "framework/base/modules/kivo_base_game_proxy.h"

#include "framework/base/data/kivo_base_module_keys.h"
#include "framework/base/events/module_events.h"

namespace Kivo::Base {

void KivoBaseGameProxy::SetIsModuleOnScreen(bool value) {
  // Stored before publishing, so a subscriber that asks IsModuleOnScreen during the event gets the
  // new value.
  isModuleOnScreen = value;
  KivoBaseEventAggregator::GetEvent<OnModuleOnScreenEvent>().Publish(KivoBaseModuleKeys::KivoGameProxy,
                                                                     value);
}

void KivoBaseGameProxy::LoadAndInitializeModule() {
  KivoBaseEventAggregator::GetEvent<OnModuleInitializedEvent>().Publish(GetModuleKey());
}

std::string KivoBaseGameProxy::GetModuleKey() const { return KivoBaseModuleKeys::KivoGameProxy; }

}  // namespace Kivo::Base
