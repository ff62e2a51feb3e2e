/*
 * Holds checks on touches, the Back key and the system version that the pages share, and a
 * recursive sort of scene siblings.
 */
#include "framework/crosspromotion/pages/cp_helper.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "framework/base/parentslock/kivo_parents_lock_manager.h"
#include "framework/base/popup/kivo_generic_message_pop_up.h"
#include "framework/base/rateus/kivo_rate_us.h"

namespace Kivo::CrossPromotion {

bool CPHelper::SingleInputCheck() { return Input::AllTouches().size() < 2; }

bool CPHelper::TakeBackPress() {
  // Input is asked last, so a press made while the gate or a notice is visible is not taken here.
  return !Base::KivoParentsLockManager::IsActiveAndVisible() &&
         !Base::KivoGenericMessagePopUp::IsActiveAndVisible() && Input::TakeBackPress();
}

bool CPHelper::HasNativeReview() {
  // The system's review prompt, SKStoreReviewController, arrived with iOS 10.3.
  return Base::KivoBaseVersionChecker::IsEqualOrHigheriOSVersionThan("10.3");
}

void CPHelper::SortChildren(SceneObject& root) {
  std::vector<SceneObject*> children = root.Children();
  if (children.empty()) return;
  // False sorts before true, so active children lead, and the negated z puts the larger first.
  // Active z 1, inactive z 9 and active z 5 end up as 5, 1, 9; equal keys keep their order.
  std::ranges::stable_sort(children, {}, [](const SceneObject* child) {
    return std::pair(!child->IsActiveSelf(), -child->LocalPosition().z);
  });
  // A child that is adopted comes last, so each steps aside and back in turn.
  SceneObject& aside = Scene::Create("Aside", &root);
  for (SceneObject* child : children) {
    child->SetParent(&aside, Keep::LocalPlacement);
    child->SetParent(&root, Keep::LocalPlacement);
    SortChildren(*child);
  }
  aside.DestroyNow();
}

}  // namespace Kivo::CrossPromotion
