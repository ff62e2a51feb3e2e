/*
 * Moves an item between a swipe strip and the open scene. A click drops it at a fixed point, while
 * a drag sets it loose over a target and holds it kinematic elsewhere. Released over a target it
 * stays loose; released anywhere else it is put back.
 */
#include "toolkit/interaction/examples/swipe_container_item_example.h"

#include "engine/physics/rigidbody.h"
#include "toolkit/interaction/swipe/swipe_container_item.h"
#include "toolkit/interaction/touch/drag.h"

namespace {

constexpr Vec3 kDropPoint{0.11F, -6.66F, 13.6F};
constexpr Vec3 kGuestPlace{-2, 0, 0};  // on the strip, for an item that starts outside it

bool IsOverTarget(const Drag& drag) {
  return drag.GetCurrentCollider() && drag.GetCurrentCollider()->Get<TargetSphere>();
}

}  // namespace

void SwipeContainerItemExample::Describe(Type<SwipeContainerItemExample>& type) {
  type.Field("contentContainer", &SwipeContainerItemExample::contentContainer);
}

void SwipeContainerItemExample::Start() {
  // A static setting, so it applies beyond this item.
  InputDetector::considerOnlyColliderWithScriptAttached = true;
  Drag& drag = *Get<Drag>();
  drag.OnDragStart.Subscribe(this, [](Drag& started) { started.autoStartAndStop = true; });
  drag.OnDrag.Subscribe(this, &SwipeContainerItemExample::HandleDrag);
  drag.OnDragEnd.Subscribe(this, &SwipeContainerItemExample::HandleDragEnd);

  SwipeContainerItem& item = *Get<SwipeContainerItem>();
  item.OnClick.Subscribe(this, &SwipeContainerItemExample::HandleClick);
  // An item without a parent has no place on the strip yet, so it is given one for PutBack to use.
  if (!Object().Parent()) item.SetPutBackData(contentContainer, kGuestPlace);
}

void SwipeContainerItemExample::HandleClick() {
  Object().SetPosition(kDropPoint);
  SetLoose();
  Get<Drag>()->autoStartAndStop = true;
}

void SwipeContainerItemExample::HandleDrag(Drag& drag) {
  if (IsOverTarget(drag)) {
    SetLoose();
  } else {
    // Keeps gravity and contacts from moving the item while it is dragged off target.
    Get<Rigidbody>()->isKinematic = true;
  }
}

void SwipeContainerItemExample::HandleDragEnd(Drag& drag) {
  if (IsOverTarget(drag)) return;
  // Set before the return, so that physics does not work against it.
  Get<Rigidbody>()->isKinematic = true;
  Get<SwipeContainerItem>()->PutBack(1);
}

void SwipeContainerItemExample::SetLoose() {
  if (Object().Parent()) Object().SetParent(nullptr);
  Get<Rigidbody>()->isKinematic = false;
}
