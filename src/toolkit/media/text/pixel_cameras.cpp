/*
 * Ties world units to screen pixels, either by sizing an orthographic camera to its picture or by
 * working out a scale for text at a given depth.
 */
#include "toolkit/media/text/pixel_cameras.h"

#include <cmath>

#include "engine/render/camera.h"

namespace {

void RequireCamera(const Component& component) {
  if (!component.Get<Camera>()) throw ContentError("it needs a Camera on its object");
}

}  // namespace

void SpriteCamera::CheckCamera() const { RequireCamera(*this); }

void SpriteCamera::LateUpdate() {
  Camera& camera = *Get<Camera>();
  camera.orthographic = true;
  // The size is half the height seen, so a picture 400 pixels high needs 200.
  camera.orthographicSize = camera.PixelSize().y / 2;
}

void PixelPerfectHelper::Describe(Type<PixelPerfectHelper>& type) {
  type.Field("pixelsPerUnit", &PixelPerfectHelper::pixelsPerUnit).Check(&PixelPerfectHelper::CheckCamera);
}

void PixelPerfectHelper::CheckCamera() const { RequireCamera(*this); }

float PixelPerfectHelper::ScaleAt(float worldZ) const {
  const Camera& camera = *Get<Camera>();
  // Twice the half height over the pixels is the size of one pixel: 96 * 2 * 5 / 480 gives a scale
  // of 2.
  return pixelsPerUnit * 2 * HalfHeightSeen(camera, worldZ) / camera.PixelSize().y;
}

float HalfHeightSeen(const Camera& camera, float worldZ) {
  if (camera.orthographic) return camera.orthographicSize;
  // The absolute value makes the side of the camera irrelevant; at 90 degrees and a distance of 10
  // it is 10.
  return std::abs(std::tan(glm::radians(camera.fieldOfView / 2)) * (worldZ - camera.Object().Position().z));
}
