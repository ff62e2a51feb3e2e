/*
 * Moves an object along x by speed times the frame's duration, and wraps it between the positions
 * of two marker objects.
 */
#include "game/shell/scenery/back_ground_cloud.h"

#include "engine/core/time.h"

void BackGroundCloud::Describe(Type<BackGroundCloud>& type) {
  type.Field("speed", &BackGroundCloud::speed);
  type.Field("leftLimit", &BackGroundCloud::leftLimit).Field("rightLimit", &BackGroundCloud::rightLimit);
  type.Check(&BackGroundCloud::CheckLimits);
}

void BackGroundCloud::CheckLimits() const {
  // Update uses both markers without testing them.
  if (!leftLimit || !rightLimit) throw ContentError("\"leftLimit\" and \"rightLimit\" must be set");
}

void BackGroundCloud::Update() {
  Vec3 position = Object().Position();
  position.x += speed * Time::Delta();
  // The overshoot is dropped: with limits -50 and 50, a cloud at 50.3 restarts at exactly -50.
  if (position.x > rightLimit->Position().x) position.x = leftLimit->Position().x;
  Object().SetPosition(position);
}
