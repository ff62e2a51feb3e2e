/*
 * Hands a single straight walk to the tweener and cleans up when the tween calls back. Initialize
 * starts it; OnMoveFinish ends it.
 */
#include "game/shell/scenery/back_ground_object.h"

#include "engine/tween/object_tweener.h"

void BackGroundObject::Describe(Type<BackGroundObject>& type) {
  type.Field("speed", &BackGroundObject::speed).Check(&BackGroundObject::CheckSpeed);
  // The tween finds its callback by this string, so it must match the "oncomplete" value in
  // Initialize.
  type.Method("OnMoveFinish", &BackGroundObject::OnMoveFinish);
}

void BackGroundObject::CheckSpeed() const {
  if (speed <= 0) throw ContentError("\"speed\" must be above 0");
}

void BackGroundObject::Initialize(Vec3 destination, float time, Vec3 localEularAngle) {
  Object().SetLocalEulerAngles(localEularAngle);
  ObjectTweener::MoveTo(Object(), {{"time", time},
                                   {"position", destination},
                                   {"easetype", ObjectTweenEaseType::linear},
                                   {"oncomplete", "OnMoveFinish"}});
}

void BackGroundObject::OnMoveFinish() {
  // Raised before the object that owns the event is destroyed.
  OnBackGroundAnimalDestroy.Raise();
  Object().Destroy();
}
