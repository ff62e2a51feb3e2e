#include "game/gameplay/shop/camera_drag_checker.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "game/gameplay/icecream/icecream_helper.h"
#include "game/gameplay/shop/camera_drag_block.h"
#include "game/shell/helpers/input_checker.h"

namespace {

constexpr float kRayLength = 50;

bool Blocks(const RaycastHit& hit) {
  const auto* blocker = hit.collider->Get<CameraDragBlock>();
  return blocker && blocker->block;
}

Ray FingerRay(const Camera& camera) { return camera.ScreenPointToRay(InputChecker::GetTouchPosition()); }

}  // namespace

Routine CameraDragChecker::Watch() {
  while (true) {
    if (InputChecker::GetTouchDown() && CheckOnTouch()) OnTouch.Raise();
    co_await NextFrame();
  }
}

bool CameraDragChecker::CheckOnTouch() {
  if (HitIcecreamBall()) return false;
  return std::ranges::none_of(
      Physics::RaycastAll(FingerRay(*Camera::Main()), kRayLength, LayerMask::Of({"touchpanel"})), Blocks);
}

bool CameraDragChecker::HitIcecreamBall() {
  const Ray ray = FingerRay(*IcecreamHelper::Instance()->IcecreamCamera());
  const auto hit = Physics::Raycast(ray, kUnlimited, LayerMask::Of({"touchpanel"}));
  return hit && Blocks(*hit);
}
