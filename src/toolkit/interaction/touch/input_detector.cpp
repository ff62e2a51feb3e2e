/*
 * Turns the frame's touches into events on the colliders they hit. Update hands each touch to
 * processTouchAt, which picks through the cameras with RayCastCameras, lets the detector found
 * raise its own event, and then raises the matching class-wide one. The camera list, the switches
 * and the detector last touched are static, so all detectors share them.
 */
#include "toolkit/interaction/touch/input_detector.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "toolkit/interaction/maths/math_utils.h"

namespace {

InputDetector* DetectorOf(const RaycastHit& hit) { return hit.collider->Get<InputDetector>(); }

}  // namespace

void InputDetector::ToggleInputHandling(bool handle) {
  handleInput = handle;
  // A release that comes while handling is off goes unseen, so the touch it would have ended is
  // forgotten here.
  if (!handle) lastTouchedDetector = nullptr;
}

void InputDetector::SetExclusiveCamera(Camera* camera) {
  exclusiveCameras.clear();
  if (camera) AddExclusiveCamera(camera);
}

void InputDetector::AddExclusiveCamera(Camera* camera) { exclusiveCameras.emplace_back(camera); }

void InputDetector::RemoveExclusiveCamera(Camera* camera) {
  // Takes out one entry, so a camera added twice must be removed twice. When the list is empty
  // again, all cameras are picked through.
  const auto found = std::ranges::find(exclusiveCameras, camera, &Ref<Camera>::Get);
  if (found != exclusiveCameras.end()) exclusiveCameras.erase(found);
}

int InputDetector::SortCamera(const Camera& a, const Camera& b) {
  // The arguments are swapped to put the greater depth first: depths 2 and 0 compare as 0 with 2,
  // giving -1.
  return MathUtils::Compare(b.depth, a.depth);
}

int InputDetector::SortHits(const RaycastHit& a, const RaycastHit& b) {
  return MathUtils::Compare(a.distance, b.distance);
}

std::optional<InputDetector::Pick> InputDetector::RayCastCameras(Vec2 position) {
  std::vector<Camera*> cameras = Camera::All();
  std::ranges::reverse(cameras);
  for (Camera* camera : cameras) {
    if (!exclusiveCameras.empty() && std::ranges::count(exclusiveCameras, camera, &Ref<Camera>::Get) == 0)
      continue;
    const Ray ray = camera->ScreenPointToRay(position);
    for (const RaycastHit& hit : Physics::RaycastAll(ray, kUnlimited, mask.value_or(camera->cullingMask))) {
      // A hit without a detector normally ends the search and so blocks what lies behind it, for
      // later cameras too. With the switch on, it is passed over.
      if (!considerOnlyColliderWithScriptAttached || DetectorOf(hit)) return Pick{hit, camera, ray};
    }
  }
  return std::nullopt;
}

void InputDetector::processTouchAt(Vec2 position, TouchPhase phase, int index) {
  if (phase == TouchPhase::Stationary || phase == TouchPhase::Canceled) return;
  const bool moved = phase == TouchPhase::Moved;
  // Saves the ray casts when no detector wants moves; OnTouchMoveAnywhere stays silent then too.
  if (moved && std::ranges::none_of(instances, &InputDetector::detectMove)) return;

  InputDetectorTouch touch{index, position};
  const std::optional<Pick> pick = RayCastCameras(position);
  InputDetector* target = pick ? DetectorOf(pick->hit) : nullptr;
  // When this fails, the class-wide event below still goes out, with just the finger and the
  // position filled in.
  if (target && target->IsEnabled() && (!moved || target->detectMove)) {
    touch = {index, position, target, pick->hit.point, pick->camera, pick->ray, pick->hit};
    target->Raise(phase, touch);
  }
  (moved                        ? OnTouchMoveAnywhere
   : phase == TouchPhase::Began ? OnTouchAnywhere
                                : OnTouchReleaseAnywhere)
      .Raise(touch);
}

void InputDetector::Update() {
  if (processedFrame == Time::Frame() || !handleInput) return;
  processedFrame = Time::Frame();
  // A copy, as a handler may add or take touches.
  // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
  for (const std::vector<Touch> touches = Input::Touches(); const Touch& touch : touches) {
    processTouchAt(touch.position, touch.phase, touch.fingerId);
  }
}

void InputDetector::Raise(TouchPhase phase, const InputDetectorTouch& touch) {
  if (phase == TouchPhase::Began) {
    lastTouchedDetector = this;
    OnTouch.Raise(touch);
  } else if (phase == TouchPhase::Moved) {
    OnTouchMove.Raise(touch);
  } else {
    // Read before the field is cleared, and kept in a local because a handler of OnTouchRelease
    // could change the field.
    const bool beganHere = lastTouchedDetector == this;
    lastTouchedDetector = nullptr;
    OnTouchRelease.Raise(touch);
    if (beganHere) OnTouchAndRelease.Raise(touch);
  }
}
