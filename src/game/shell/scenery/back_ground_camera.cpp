/*
 * Makes a second camera follow the main one in LateUpdate, using the rotation between the two that
 * Start measured.
 */
#include "game/shell/scenery/back_ground_camera.h"

#include "engine/render/camera.h"

void BackGroundCamera::Start() {
  // Chosen so that main rotation times offset gives back this object's own.
  if (const Camera* main = Camera::Main()) offset = Inverse(main->Object().Rotation()) * Object().Rotation();
}

void BackGroundCamera::LateUpdate() {
  auto* camera = Get<Camera>();
  const Camera* main = Camera::Main();
  if (!camera || !main) return;
  camera->fieldOfView = main->fieldOfView;
  Object().SetRotation(main->Object().Rotation() * offset);
}
