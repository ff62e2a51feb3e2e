/*
 * Scales an object in proportion to its depth before the camera, so that it keeps its apparent
 * size.
 */
#include "game/shell/helpers/scale_relative_to_camera.h"

#include "engine/render/camera.h"

void ScaleRelativeToCamera::Describe(Type<ScaleRelativeToCamera>& type) {
  type.Field("startAutomaticly", &ScaleRelativeToCamera::startAutomaticly);
}

void ScaleRelativeToCamera::Initialize() {
  cam = Camera::Main();
  initialScale = Object().LocalScale();
  // Zero means there is no usable baseline, and Rescale then does nothing.
  initialDistance = cam ? Depth() : 0;
}

void ScaleRelativeToCamera::Stop() {
  // One last update, so the object keeps the size that fits its final depth.
  Rescale();
  cam = nullptr;
}

void ScaleRelativeToCamera::Start() {
  if (startAutomaticly) Initialize();
}

void ScaleRelativeToCamera::Rescale() {
  // An object that starts at depth 5 is doubled at depth 10.
  if (cam && initialDistance != 0) Object().SetLocalScale(initialScale * (Depth() / initialDistance));
}

float ScaleRelativeToCamera::Depth() const {
  return Plane{cam->Object().Position(), cam->Object().Forward()}.SignedDistance(Object().Position());
}
