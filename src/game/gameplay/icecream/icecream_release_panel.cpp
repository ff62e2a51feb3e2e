/*
 * Casts a ray of 50 units from the main camera through the point, against the panel's layer alone,
 * and returns where it meets a panel.
 */
#include "game/gameplay/icecream/icecream_release_panel.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"

std::optional<Vec3> IcecreamReleasePanel::PointBehind(Vec3 point) {
  constexpr float kRayLength = 50;
  const Vec3 eye = Camera::Main()->Object().Position();
  const Ray ray{eye, Normalized(point - eye)};
  for (const RaycastHit& hit : Physics::RaycastAll(ray, kRayLength, LayerMask::Of({"releasepanel"}))) {
    if (hit.collider->Get<IcecreamReleasePanel>()) return hit.point;
  }
  return std::nullopt;
}
