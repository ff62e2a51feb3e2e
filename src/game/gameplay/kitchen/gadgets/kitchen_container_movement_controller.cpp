/*
 * Moves the drawer's parts by chains of tweens, in which the end of one calls the next method on
 * this object by name. Open runs tub, plate, event; Close runs plate, tub, event; OpenLock moves
 * lid and plate together and raises its events from the plate's turns. A method renamed here needs
 * the same change in Describe and in the strings that name it.
 */
#include "game/gameplay/kitchen/gadgets/kitchen_container_movement_controller.h"

#include "engine/render/renderer.h"
#include "toolkit/interaction/maths/vector3_extensions.h"
#include "toolkit/interaction/tween/scheduled_tween_params.h"

namespace {

using Controller = KitchenContainerMovementController;
using enum ScheduledTweenEaseType;

// The tub's travel is a local z in itself, as its closed place is z 0. The lid's is added to the z
// that it had in Start.
constexpr float kTubTravel = 4;
constexpr float kLidTravel = 5;

// Seconds.
constexpr float kTubTime = 0.8F;
constexpr float kLidTime = 0.6F;
constexpr float kBrandTime = 0.3F;

}  // namespace

void Controller::Describe(Type<Controller>& type) {
  type.Field("container", &Controller::container)
      .Field("lockLid", &Controller::lockLid)
      .Field("brand", &Controller::brand)
      .Field("brandOpenRotation", &Controller::brandOpenRotation)
      .Field("brandCloseRotation", &Controller::brandCloseRotation)
      .Method("Open", &Controller::Open)
      .Method("Close", &Controller::Close)
      .Method("OpenLock", &Controller::OpenLock)
      .Method("SetLock", &Controller::SetLock)
      .Method("SetUnlock", &Controller::SetUnlock)
      .Method("OpenBrand", &Controller::OpenBrand)
      .Method("CloseBrand", &Controller::CloseBrand)
      .Method("HideContainer", &Controller::HideContainer)
      .Method("OnOpenFinish", &Controller::OnOpenFinish)
      .Method("OnCloseFinish", &Controller::OnCloseFinish)
      .Method("OnCloseBrandFinish", &Controller::OnCloseBrandFinish)
      .Method("OnLockOpenFinish", &Controller::OnLockOpenFinish);
}

void Controller::Open() {
  // The last argument is handed to OpenBrand as its `callBack`, so OnOpenFinish runs once the
  // plate has turned too.
  TweenScheduler::MoveLocalZ(*container, kTubTravel, kTubTime,
                             Then(easeOutBack, "OpenBrand", std::string("OnOpenFinish")));
}

// The lid takes 0.6 s, as long as the plate's two turns of 0.3 s.
void Controller::OpenLock() {
  TweenScheduler::MoveLocalZ(*lockLid, lockOriginalZ + kLidTravel, kLidTime);
  CloseBrand("OnCloseBrandFinish");
}

void Controller::SetLock() {
  // Only z is put back; x and y stay as they are. Start must have read the z by then.
  lockLid->SetLocalPosition(Vector3Extensions::CopyChangeZ(lockLid->LocalPosition(), lockOriginalZ));
  lockLid->Get<Renderer>()->SetEnabled(true);
}

void Controller::SetUnlock() { lockLid->Get<Renderer>()->SetEnabled(false); }

void Controller::TurnBrand(const SceneObject& pose, const std::string& callBack) {
  TweenScheduler::Rotate(*brand, pose.EulerAngles(), kBrandTime, Then(easeInBack, callBack));
}

void Controller::HideContainer() {
  TweenScheduler::MoveLocalZ(*container, 0, kTubTime, Then(easeInBack, "OnCloseFinish"));
}

// Halfway through OpenLock: the plate is shut, and turns open again at once.
void Controller::OnCloseBrandFinish() {
  OnLockClose.Raise();
  OpenBrand("OnLockOpenFinish");
}

TweenOptions Controller::Then(ScheduledTweenEaseType ease, const std::string& method,
                              Argument argument) const {
  const ScheduledTweenParams params{.easeType = ease,
                                    .onComplete = method,
                                    .onCompleteTarget = &Object(),
                                    .onCompleteParams = std::move(argument)};
  return params.ToHash();
}
