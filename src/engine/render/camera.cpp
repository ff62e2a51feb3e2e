/*
 * Keeps the list of enabled cameras and does the arithmetic between world, viewport and clip
 * space. Both projections rest on one helper, which gives half the visible extent at a distance,
 * so that points, rays and orthographic matrices agree. Drawing goes to the camera's own draw
 * list, which calls back for the matrices and, once the target is bound, for the clearing.
 */
#include "engine/render/camera.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/screen.h"
#include "engine/core/transform.h"
#include "engine/io/resources.h"
#include "engine/render/render_texture.h"
#include "engine/render/screen_target.h"

namespace {

/// In the order they were enabled.
std::vector<Camera*> enabledCameras;

}  // namespace

void Camera::Describe(Type<Camera>& type) {
  type.Field("depth", &Camera::depth).Field("cullingMask", &Camera::cullingMask);
  type.Field("clear", &Camera::clear).Field("backgroundColor", &Camera::backgroundColor);
  type.Field("orthographic", &Camera::orthographic).Field("orthographicSize", &Camera::orthographicSize);
  type.Field("fieldOfView", &Camera::fieldOfView);
  type.Field("nearClip", &Camera::nearClip).Field("farClip", &Camera::farClip);
  type.Field("targetTexture", &Camera::targetTexture);
  type.Check(&Camera::CheckLens);
}

void Camera::CheckLens() const {
  if (farClip <= nearClip) throw ContentError("\"farClip\" must be beyond \"nearClip\"");
  if (!orthographic && nearClip <= 0)
    throw ContentError("\"nearClip\" must be above 0 for a perspective view");
}

void Camera::OnEnable() { enabledCameras.push_back(this); }

void Camera::OnDisable() { std::erase(enabledCameras, this); }

Camera* Camera::Main() {
  const auto found = std::ranges::find_if(
      enabledCameras, [](Camera* camera) { return camera->Object().tag == "MainCamera"; });
  return found == enabledCameras.end() ? nullptr : *found;
}

// Sorts a copy, so `enabledCameras` keeps its order for Main(). Cameras of equal depth stay in the
// order they were enabled.
std::vector<Camera*> Camera::All() {
  std::vector<Camera*> cameras = enabledCameras;
  std::ranges::stable_sort(cameras, {}, &Camera::depth);
  return cameras;
}

Vec2 Camera::PixelSize() const { return targetTexture ? targetTexture->Size() : Screen::Size(); }

// The inverse of the object's pose, built from position and rotation alone, which is how the scale
// drops out.
Mat4 Camera::ViewMatrix() const {
  const Quat unturn = Inverse(Object().Rotation());
  return Transform{Rotate(unturn, -Object().Position()), unturn}.Matrix();
}

Mat4 Camera::ProjectionMatrix() const {
  const Vec2 half = HalfViewAt(nearClip);
  return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                      : glm::perspectiveLH_NO(ToRadians(fieldOfView), Aspect(), nearClip, farClip);
}

Vec2 Camera::HalfViewAt(float distance) const {
  return Vec2(Aspect(), 1) *
         (orthographic ? orthographicSize : distance * std::tan(ToRadians(fieldOfView / 2)));
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
  const Vec3 seen = ViewMatrix() * Vec4(point, 1);
  const Vec2 half = HalfViewAt(seen.z);
  // In a perspective view nothing has an extent at distance 0, so such a point lands in the centre
  // instead of dividing by zero. With an orthographic size of 5, a point 2.5 above the axis gets y
  // = 0.5 + 2.5 / 10 = 0.75.
  return {half.y == 0 ? Vec2(0.5F) : 0.5F + Vec2(seen) / (2.F * half), seen.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
  const Vec3 seen((2.F * Vec2(point) - 1.F) * HalfViewAt(point.z), point.z);
  return Object().Position() + Rotate(Object().Rotation(), seen);
}

Ray Camera::ViewportPointToRay(Vec2 point) const {
  const Vec3 direction =
      orthographic ? kForward : glm::normalize(Vec3((2.F * point - 1.F) * HalfViewAt(1), 1));
  return {ViewportToWorldPoint({point, nearClip}), Rotate(Object().Rotation(), direction)};
}

bool Camera::Render() {
  Gpu::Prepare();
  const bool drewAnything = drawList.Draw(*this, targetTexture ? *targetTexture : ScreenTarget::Current());
  OnPostRender.Raise();
  return drewAnything;
}

void Camera::Clear() const {
  if (clear == ClearMode::Nothing) return;
  // The colour is premultiplied, but alpha is passed on unmultiplied: white at alpha 0.5 clears to
  // 0.5 in all four channels.
  const Color color = backgroundColor * backgroundColor.a;
  glClearColor(color.r, color.g, color.b, backgroundColor.a);
  // glClear leaves depth alone while depth writes are off, as an earlier draw may have left them.
  glDepthMask(GL_TRUE);
  glClear(clear == ClearMode::Color ? GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT : GL_DEPTH_BUFFER_BIT);
}
