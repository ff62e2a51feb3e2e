/*
 * Reacts to the blender's two limits by closing the pages of the kind that is full. The first
 * limit stops dragging, narrows the drag range and, after a short delay, sends the rig to the
 * other kind's first page; dragging returns when that snap ends. The second limit moves the
 * ingredients out and asks the kitchen scene to focus its camera. `Initialize` has to come first,
 * since it finds the two checkers that the rest uses.
 */
#include "game/gameplay/kitchen/pages/kitchen_container.h"

#include "game/gameplay/kitchen/blender/blender.h"
#include "game/gameplay/kitchen/ingredients/taste_container_manager.h"
#include "game/gameplay/kitchen/pages/swap_page_checker.h"
#include "game/gameplay/kitchen/pages/swap_page_drag_checker.h"
#include "game/gameplay/kitchen/steps/kitchen_scene.h"
#include "game/shell/steps/scene_step_manager.h"
#include "toolkit/interaction/tween/scheduled_tween_params.h"

namespace {

constexpr float kSwapDelay = 0.1F;
constexpr float kMoveOutTime = 0.5F;

}  // namespace

void KitchenContainer::Describe(Type<KitchenContainer>& type) {
  type.Field("tasteTriggers", &KitchenContainer::tasteTriggers)
      .Field("addOnTriggers", &KitchenContainer::addOnTriggers)
      .Field("outPosition", &KitchenContainer::outPosition)
      .Field("containerManager", &KitchenContainer::containerManager)
      .State("tasteDisabled", &KitchenContainer::tasteDisabled)
      .State("addOnDisabled", &KitchenContainer::addOnDisabled)
      .Method("SwapToTaste", &KitchenContainer::SwapToTaste)
      .Method("SwapToAddOn", &KitchenContainer::SwapToAddOn);
}

void KitchenContainer::Initialize(Blender& blender) {
  blender.OnReachMaxAddOnCount.Subscribe(this, &KitchenContainer::DisableAddOnPage);
  blender.OnReachMaxTasteCount.Subscribe(this, &KitchenContainer::DisableTastePage);
  swapPageChecker = GetInChildren<SwapPageChecker>();
  dragChecker = GetInChildren<SwapPageDragChecker>();
  tasteDisabled = addOnDisabled = false;
  dragChecker->enable = true;
  containerManager->LoadData();
}

void KitchenContainer::DisableAddOnPage() {
  containerManager->DisableAddOnStuffContainers();
  for (SwapPageTrigger* page : addOnTriggers) page->DisableTrigger();
  // While this is off the rig is not clamped, so it can glide from a closed page to an open one
  // instead of jumping to the new limit.
  dragChecker->enable = false;
  dragChecker->ChangeLeftDragLimit();
  if (tasteDisabled) return MoveOutContainer();
  addOnDisabled = true;
  // `Invoke` goes by the name given in `Describe`, so the two strings have to change together.
  Invoke("SwapToTaste", kSwapDelay);
}

void KitchenContainer::DisableTastePage() {
  containerManager->DisableOriginalTasteContainers();
  for (SwapPageTrigger* page : tasteTriggers) page->DisableTrigger();
  dragChecker->enable = false;
  dragChecker->ChangeRightDragLimit();
  if (addOnDisabled) return MoveOutContainer();
  tasteDisabled = true;
  Invoke("SwapToAddOn", kSwapDelay);
}

// With neither kind off, the first call queues a swap and the second moves the ingredients out.
// With the tastes already off, the first call moves them out and the second queues `SwapToAddOn`;
// the last line drops that swap, which would otherwise turn dragging on again.
void KitchenContainer::NewTasteDone() {
  DisableAddOnPage();
  DisableTastePage();
  CancelInvoke();
}

void KitchenContainer::SendRigTo(const SwapPageTrigger* page) {
  swapPageChecker->OnCheckStart();  // so that the page it meets counts, as in a drag
  swapPageChecker->SwapTo(page);
  // Subscribed last, because `OnCheckStart` raises this same event and would turn dragging on
  // before the snap.
  swapPageChecker->OnPageSwapFinish.Subscribe(this, &KitchenContainer::HandleOnPageSwapFinish);
}

void KitchenContainer::HandleOnPageSwapFinish() {
  // Ordinary drags raise this event too, so the handler serves for one snap.
  swapPageChecker->OnPageSwapFinish.UnsubscribeAll(this);
  dragChecker->enable = true;
}

void KitchenContainer::MoveOutContainer() {
  // Drops a swap still waiting from the first limit, as when both limits are reached within 0.1
  // seconds.
  CancelInvoke();
  dragChecker->enable = false;
  TweenScheduler::Move(containerManager->Object(), outPosition->Position(), kMoveOutTime,
                       ScheduledTweenParams{.easeType = ScheduledTweenEaseType::easeInBack}.ToHash());
  if (auto* kitchen = SceneStepManager::GetCurrentScene<KitchenScene>()) kitchen->FocusCamera();
}
