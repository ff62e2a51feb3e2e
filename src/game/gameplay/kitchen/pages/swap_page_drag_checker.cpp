/*
 * Turns the finger's travel into sideways movement of the page rig. `Update` starts a drag on the
 * touch panel, moves the rig while it lasts and ends it on release; `LateUpdate` then holds the
 * rig between the limits. The start and end of a drag are passed to `SwapPageChecker`, which does
 * the snapping.
 */
#include "game/gameplay/kitchen/pages/swap_page_drag_checker.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/gameplay/kitchen/pages/swap_page_checker.h"
#include "game/shell/helpers/input_checker.h"

namespace {

constexpr float kRayLength = 30;

}  // namespace

void SwapPageDragChecker::Describe(Type<SwapPageDragChecker>& type) {
  type.Field("checker", &SwapPageDragChecker::checker)
      .Field("leftLimit", &SwapPageDragChecker::leftLimit)
      .Field("rightLimit", &SwapPageDragChecker::rightLimit)
      .Field("addOnLeftLimit", &SwapPageDragChecker::addOnLeftLimit)
      .Field("tasteRightLimit", &SwapPageDragChecker::tasteRightLimit)
      .Field("enable", &SwapPageDragChecker::enable)
      .State("onTouch", &SwapPageDragChecker::onTouch);
}

void SwapPageDragChecker::Start() {
  // Kept as copies, so the limits stay where they are even if the limit objects move afterwards.
  leftLimitPosition = leftLimit->Position();
  rightLimitPosition = rightLimit->Position();
  distanceToCamera = glm::distance(Object().Position(), Camera::Main()->Object().Position());
}

void SwapPageDragChecker::Update() {
  if (!enable) return;
  if (InputChecker::GetTouchDown()) {
    if (CheckInput()) OnTouch();
  } else if (onTouch) {
    // A cancelled touch goes without lifting.
    if (InputChecker::GetTouchUp() || Input::Touches().empty()) return OnRelease();
    MoveCamera();
  }
}

void SwapPageDragChecker::LateUpdate() {
  if (enable) LimitPosition();
}

void SwapPageDragChecker::OnApplicationPause(bool paused) {
  if (!paused) OnRelease();
}

bool SwapPageDragChecker::CheckInput() {
  const Ray ray = Camera::Main()->ScreenPointToRay(InputChecker::GetTouchPosition());
  const auto hit = Physics::Raycast(ray, kRayLength, LayerMask::Of({"raycastreceiver"}));
  return hit && hit->collider->Get<SwapPageTouchPanel>();
}

void SwapPageDragChecker::OnTouch() {
  onTouch = true;
  // This has to come before the rig's position is read: it stops a running snap, and the drag then
  // counts from where the rig halted.
  checker->OnCheckStart();
  startPosition = checker->Object().Position();
  startMousePosition = InputChecker::GetTouchPosition();
}

void SwapPageDragChecker::OnRelease() {
  checker->OnCheckFinish();
  onTouch = false;
}

// Measured from the start of the drag and not from the last frame, so errors do not add up. A
// finger that goes from world x 1 to 3 takes a rig that began at 5 to 7.
void SwapPageDragChecker::MoveCamera() {
  const float travel = WorldX(InputChecker::GetTouchPosition()) - WorldX(startMousePosition);
  Object().SetPosition(startPosition + kRight * travel);
}

void SwapPageDragChecker::LimitPosition() {
  // The whole position is taken over, y and z included, so the limit objects have to stand on the
  // rig's path.
  if (Object().Position().x < leftLimitPosition.x) Object().SetPosition(leftLimitPosition);
  if (Object().Position().x > rightLimitPosition.x) Object().SetPosition(rightLimitPosition);
}

// A screen point needs a depth to become a world point; the rig's distance from the camera at the
// start serves for that.
float SwapPageDragChecker::WorldX(Vec3 screenPoint) const {
  return Camera::Main()->ScreenToWorldPoint({screenPoint.x, screenPoint.y, distanceToCamera}).x;
}
