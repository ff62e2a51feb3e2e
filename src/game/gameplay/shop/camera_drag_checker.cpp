#include "game/gameplay/shop/camera_drag_checker.h"

#include <algorithm>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "game/gameplay/icecream/icecream_helper.h"
#include "game/gameplay/shop/camera_drag_block.h"
#include "game/shell/helpers/input_checker.h"

namespace {

constexpr float kRayLength = 50;
constexpr char kDiagnosticKey = 't';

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
  const auto hits =
      Physics::RaycastAll(FingerRay(*Camera::Main()), kRayLength, LayerMask::Of({"touchpanel"}));
  if (Input::IsKeyHeld(kDiagnosticKey)) {
    for (const RaycastHit& hit : hits) Log::Info("{}", hit.collider->Object().Path());
    if (Application::isEditor && Time::Scale() > 0) StartRoutine(HaltWhileKeyIsHeld());
  }
  return std::ranges::none_of(hits, Blocks);
}

Routine CameraDragChecker::HaltWhileKeyIsHeld() {
  const float scale = Time::Scale();
  Time::SetScale(0);
  while (Input::IsKeyHeld(kDiagnosticKey)) co_await NextFrame();
  Time::SetScale(scale);
}

bool CameraDragChecker::HitIcecreamBall() {
  const Ray ray = FingerRay(*IcecreamHelper::Instance()->IcecreamCamera());
  const auto hit = Physics::Raycast(ray, kUnlimited, LayerMask::Of({"touchpanel"}));
  return hit && Blocks(*hit);
}
