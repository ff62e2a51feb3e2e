#include "game/shell/scenery/back_ground_camera.h"

#include "engine/render/camera.h"

void BackGroundCamera::Update() {
  auto* camera = Get<Camera>();
  if (const Camera* main = Camera::Main(); camera && main) camera->fieldOfView = main->fieldOfView;
}
