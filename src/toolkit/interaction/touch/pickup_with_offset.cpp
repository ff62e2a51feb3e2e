/*
 * Moves the drag area to the object's height at each drag start, keeping its other two
 * coordinates, and then announces the change.
 */
#include "toolkit/interaction/touch/pickup_with_offset.h"

#include "toolkit/interaction/maths/vector3_extensions.h"
#include "toolkit/interaction/touch/drag.h"

void PickupWithOffset::Describe(Type<PickupWithOffset>& type) {
  type.Field("dragArea", &PickupWithOffset::dragArea).Check(&PickupWithOffset::CheckParts);
}

void PickupWithOffset::Start() {
  // This switch is static, so it changes picking for all detectors, and it stays on after this
  // component is gone.
  InputDetector::considerOnlyColliderWithScriptAttached = true;
  Get<Drag>()->OnDragStart.Subscribe(this, &PickupWithOffset::HandleDragStart);
}

void PickupWithOffset::CheckParts() const {
  if (!dragArea || !Get<Drag>()) throw ContentError("it needs a \"dragArea\", and a Drag on its object");
}

void PickupWithOffset::HandleDragStart() {
  if (!dragArea) return;
  dragArea->SetPosition(Vector3Extensions::CopyChangeY(dragArea->Position(), Object().Position().y));
  OnDragAreaUpdate.Raise(*this);
}
