#pragma once

#include <set>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "framework/base/modules/kivo_base_module_proxy.h"

namespace Kivo::CrossPromotion {

/// The module's proxy, and the keeper of its on-screen flag.
class CPLoader : public Base::IKivoBaseModuleProxy, public Tracked {
 public:
  /// Says whether a page, or the gate before one, covers the game.
  static void SetIsModuleOnScreen(bool value) { HoldOnScreen(nullptr, value); }
  /// The flag is set while a page or any other holder, such as a moving button, holds it. Only a change
  /// is published.
  static void HoldOnScreen(const Tracked* holder, bool holds);

  /// Loads the level "CPMain", once.
  void LoadAndInitializeModule() override;
  std::string GetModuleKey() const override;
  bool IsModuleOnScreen() const override { return !holders.empty(); }

 private:
  Routine LoadCPScene();

  static inline std::set<const Tracked*> holders;

  bool isCPSceneLoading = false;
};

}  // namespace Kivo::CrossPromotion
