#pragma once

#include "framework/base/modules/kivo_base_module_proxy.h"

namespace Kivo::Base {

/// The game's own part in the launch: always enabled and ready at once.
class KivoBaseGameProxy : public IKivoBaseModuleProxy {
 public:
  /// Lets the game report an overlay of its own. It publishes also when nothing changed.
  static void SetIsModuleOnScreen(bool value);

  void LoadAndInitializeModule() override;
  std::string GetModuleKey() const override;
  bool IsModuleOnScreen() const override { return isModuleOnScreen; }

 private:
  static inline bool isModuleOnScreen = false;
};

}  // namespace Kivo::Base
