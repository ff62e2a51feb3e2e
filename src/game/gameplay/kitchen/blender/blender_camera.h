#pragma once

#include "engine/render/camera.h"

/// Gives the camera on its object the main camera's field of view.
class BlenderCamera : public Component {
 private:
  void Start() override { mainCamera = Camera::Main(); }
  void LateUpdate() override { Get<Camera>()->fieldOfView = mainCamera->fieldOfView; }

  Ref<Camera> mainCamera;
};
