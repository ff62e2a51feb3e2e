#include "playtest/touch_point.h"

#include "engine/core/screen.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "toolkit/interaction/touch/input_detector.h"

namespace {

/// 0 for a point on the screen.
float DistanceFromScreen(Vec2 point) { return glm::distance(point, glm::clamp(point, 0.F, 1.F)); }

/// Through the topmost camera that shows it, or else the one that comes nearest to showing it.
Vec2 OnScreen(Vec3 position, Layer layer) {
  Vec2 best(-1000);
  for (const Camera* camera : Camera::All()) {
    if (camera->targetTexture || !camera->cullingMask.Contains(layer)) continue;
    const Vec3 point = camera->WorldToViewportPoint(position);
    const bool inDepth = point.z >= camera->nearClip && point.z <= camera->farClip;
    if (inDepth && DistanceFromScreen(point) <= DistanceFromScreen(best)) best = point;
  }
  return best;
}

/// The collider of the object's touch detector, or else any that it has.
const Collider* TouchTarget(const SceneObject& object) {
  const InputDetector* detector = object.GetInChildren<InputDetector>(Search::All);
  const Collider* own = detector ? detector->Get<Collider>() : nullptr;
  return own ? own : object.GetInChildren<Collider>();
}

}  // namespace

Vec2 TouchPoint(SceneObject& object) {
  if (object.GetInParent<Canvas>()) return UiFrame::Of(object).ScreenBounds().Center() / Screen::Size();
  if (const Collider* target = TouchTarget(object)) {
    return OnScreen(target->WorldBounds().Center(), target->Object().layer);
  }
  return OnScreen(object.Position(), object.layer);
}
