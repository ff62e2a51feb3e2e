/*
 * Moves the pages' buttons in and out together and keeps a flag for each that tells whether it is
 * in. The flags are not set by the loops here but through SetSubModuleAnimationState.
 */
#include "framework/crosspromotion/cp_controller.h"

#include "framework/crosspromotion/cp_manager.h"
#include "framework/crosspromotion/data/cp_data_manager.h"
#include "framework/crosspromotion/pages/cp_module.h"
#include "framework/crosspromotion/pages/cp_tweener_in_out.h"

namespace Kivo::CrossPromotion {

bool CPController::CheckIfModuleCanBeAnimated(const CPModule& module) {
  const CPData* data = CPDataManager::Data();
  // Before any data has arrived, no page is held back.
  if (!data) return true;
  switch (module.ModuleType()) {
    case CPModuleType::CPPromo:
      return data->Enables(CPModulesBackEndNames::PromotionModule);
    case CPModuleType::CPNews:
      return data->Enables(CPModulesBackEndNames::NewsModule);
    default:
      return true;
  }
}

bool CPController::CheckSubModuleIfCanBeAnimateIN(const CPModule& module) {
  const bool* isIn = AnimatedInFlag(module);
  // A page without a flag gives false here and in the OUT check, so neither loop touches it.
  return isIn && !*isIn;
}

bool CPController::CheckSubModuleIfCanBeAnimateOUT(const CPModule& module) {
  const bool* isIn = AnimatedInFlag(module);
  return isIn && *isIn;
}

void CPController::SetSubModuleAnimationState(const CPModule& module, bool isIn) {
  if (bool* flag = AnimatedInFlag(module); flag && CPManager::Instance()) *flag = isIn;
}

void CPController::BringIn(bool immediately) {
  if (!CPManager::Instance()) return;
  for (const Ref<CPModule>& module : CPManager::Instance()->CPModuleList()) {
    if (module && CheckIfModuleCanBeAnimated(*module) && CheckSubModuleIfCanBeAnimateIN(*module)) {
      module->AnimateButton(AnimationType::IN, {}, immediately);
    }
  }
  // Records the wish even if no button had to move.
  CPManager::IsRequestedToBeAnimateIn = true;
}

void CPController::TakeOut(bool immediately) {
  if (!CPManager::Instance()) return;
  for (const Ref<CPModule>& module : CPManager::Instance()->CPModuleList()) {
    // Does not ask the backend: a button that is already in still goes out after its page has been
    // disabled.
    if (module && CheckSubModuleIfCanBeAnimateOUT(*module))
      module->AnimateButton(AnimationType::OUT, {}, immediately);
  }
  CPManager::IsRequestedToBeAnimateIn = false;
}

// Hands out the flag's address, so the checks read and the setter writes the same variable.
bool* CPController::AnimatedInFlag(const CPModule& module) {
  switch (module.ModuleType()) {
    case CPModuleType::CPNews:
      return &isNewsPageAnimatedIN;
    case CPModuleType::CPPromo:
      return &isPromoPageAnimatedIN;
    case CPModuleType::CPAboutUs:
      return &isAboutUsPageAnimatedIN;
    default:
      return nullptr;
  }
}

}  // namespace Kivo::CrossPromotion
