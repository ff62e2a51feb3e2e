/*
 * Clamps the object's position to a box in whichever update phases are switched on, so one frame
 * can bring several corrections and as many events.
 */
#include "toolkit/interaction/touch/keep_in_square_area.h"

void KeepInSquareArea::Describe(Type<KeepInSquareArea>& type) {
  type.Field("local", &KeepInSquareArea::local);
  type.Field("worldCenter", &KeepInSquareArea::worldCenter).Field("size", &KeepInSquareArea::size);
  type.Field("doOnFixedUpdate", &KeepInSquareArea::doOnFixedUpdate);
  type.Field("doOnUpdate", &KeepInSquareArea::doOnUpdate);
  type.Field("doOnLateUpdate", &KeepInSquareArea::doOnLateUpdate);
}

void KeepInSquareArea::OnDrag() {
  // The size is the full extent: center 1 and size 4 allow -1 to 3. A size of 0 on an axis pins
  // the object to the center there.
  const Vec3 min = worldCenter - size / 2.F, max = worldCenter + size / 2.F;
  if (local) {
    Object().SetLocalPosition(glm::clamp(Object().LocalPosition(), min, max));
  } else {
    Object().SetPosition(glm::clamp(Object().Position(), min, max));
  }
  OnPositionCorrect.Raise(*this);
}

void KeepInSquareArea::FixedUpdate() {
  if (doOnFixedUpdate) OnDrag();
}

void KeepInSquareArea::Update() {
  if (doOnUpdate) OnDrag();
}

void KeepInSquareArea::LateUpdate() {
  if (doOnLateUpdate) OnDrag();
}
