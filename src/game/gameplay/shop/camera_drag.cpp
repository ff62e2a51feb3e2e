#include "game/gameplay/shop/camera_drag.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/gameplay/shop/camera_drag_checker.h"
#include "game/shell/helpers/input_checker.h"
#include "game/shell/ui/in_game_ui.h"
#include "game/shell/ui/page_position_helper.h"
#include "toolkit/interaction/touch/input_detector.h"
#include "toolkit/interaction/tween/object_tween_params.h"

namespace {

constexpr float kShortestSwipe = 0.156F;  // world units
constexpr float kGlideTime = 0.15F;
constexpr float kDotsGrowTime = 0.2F;

}  // namespace

void CameraDrag::Describe(Type<CameraDrag>& type) {
  type.Field("dragPlane", &CameraDrag::dragPlane)
      .Field("liftLimit", &CameraDrag::liftLimit)
      .Field("rightLimit", &CameraDrag::rightLimit)
      .Field("sights", &CameraDrag::sights)
      .Field("cameraMoveDetector", &CameraDrag::cameraMoveDetector)
      .Field("pageHelperChecker", &CameraDrag::pageHelperChecker)
      .Field("syrupCamera", &CameraDrag::syrupCamera)
      .State("currentSightNum", &CameraDrag::currentSightNum)
      .Method("OnMoveCameraFinish", &CameraDrag::OnMoveCameraFinish);
}

void CameraDrag::MoveCameraDirectly(int sightNum) {
  currentSightNum = sightNum;
  Object().SetPosition({SightX(sightNum), 0, 0});
}

void CameraDrag::MoveCamera(int sightNum) {
  const Vec3 from = Object().Position();
  ObjectTweener::MoveTo(Object(), ObjectTweenParams{.onComplete = "OnMoveCameraFinish",
                                                    .onCompleteParams = sightNum,
                                                    .time = kGlideTime,
                                                    .position = {SightX(sightNum), from.y, from.z}}
                                      .ToHash());
}

void CameraDrag::EnableCameraDrag() {
  SetEnabledForSwipes(true);
  if (syrupCamera) syrupCamera->SetEnabled(true);
}

void CameraDrag::DisableCameraDrag() { SetEnabledForSwipes(false); }

void CameraDrag::DisableSyrupCamera() {
  if (syrupCamera) syrupCamera->SetEnabled(false);
}

void CameraDrag::Start() {
  planeDistance = dragPlane->Position().z - Object().Position().z;
  leftLimitPosition = liftLimit->Position();
  rightLimitPosition = rightLimit->Position();
  cameraMoveDetector->OnTouch.Subscribe(this, &CameraDrag::OnTouch);
  InputDetector::OnTouchReleaseAnywhere.Subscribe(this, &CameraDrag::OnTouchReleaseAnywhere);
  StartRoutine(ShowPages());
}

void CameraDrag::Update() {
  if (onTouch && !Input::Touches().empty()) FollowFinger();
}

void CameraDrag::OnApplicationPause(bool paused) {
  if (!paused) OnTouchReleaseAnywhere();
}

Routine CameraDrag::ShowPages() {
  // When the game opens on this level, the buttons come a moment later.
  while (!InGameUI::GetPageHelper()) co_await NextFrame();
  const Ref<PagePositionHelper> pages = InGameUI::GetPageHelper();
  const int count = static_cast<int>(sights.size());
  pages->Initialize(PaginaterType::Shop, count, SightX(0), SightX(count - 1));
  // The dots promise a swipe, so they are there only while one is possible.
  for (float size = 0; pages;) {
    size = MoveTowards(size, swipesEnabled ? 1.F : 0.F, Time::Delta() / kDotsGrowTime);
    pages->SetSize(size);
    pages->SetPointPosition(pageHelperChecker->Position().x);
    co_await NextFrame();
  }
}

void CameraDrag::SetEnabledForSwipes(bool on) {
  Camera::Main()->Object().SetParent(on ? &Object() : nullptr);
  swipesEnabled = on;
  onTouch = false;
  if (auto* collider = cameraMoveDetector->Get<Collider>()) collider->SetEnabled(on);
}

void CameraDrag::OnTouch() {
  if (!swipesEnabled) return;
  ObjectTweener::Stop(Object());
  onTouch = true;
  hitPosition = InputChecker::GetTouchPosition();
  cameraPosition = Object().Position();
  moveDistance = 0;
}

void CameraDrag::FollowFinger() {
  const auto worldX = [this](Vec2 point) {
    return Camera::Main()->ScreenToWorldPoint({point, planeDistance}).x;
  };
  moveDistance = worldX(hitPosition) - worldX(InputChecker::GetTouchPosition());
  Object().SetPosition(cameraPosition + kRight * moveDistance);
}

void CameraDrag::OnTouchReleaseAnywhere() {
  if (!std::exchange(onTouch, false)) return;
  if (std::abs(moveDistance) > kShortestSwipe) {
    currentSightNum =
        std::clamp(currentSightNum + (moveDistance > 0 ? 1 : -1), 0, static_cast<int>(sights.size()) - 1);
  }
  MoveCamera(currentSightNum);
}

void CameraDrag::LimitCamera() {
  if (Object().Position().x < leftLimitPosition.x) Object().SetPosition(leftLimitPosition);
  if (Object().Position().x > rightLimitPosition.x) Object().SetPosition(rightLimitPosition);
}
