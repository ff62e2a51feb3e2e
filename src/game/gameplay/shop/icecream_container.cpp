/*
 * Turns touches on a tub into balls of ice cream. A touch on a filled tub lowers the count, stores
 * the record and creates a ball, which Update finishes once the finger lifts or leaves the tub. At
 * zero the touches are measured as taps instead, and a short one opens the kitchen through
 * MakeIcecreamScene. Camera sight events start and stop the hint of an empty tub. Awake has to
 * find the detector before the methods that switch or block it can run.
 */
#include "game/gameplay/shop/icecream_container.h"

#include <utility>

#include "engine/animation/animation.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "game/gameplay/icecream/icecream_ball.h"
#include "game/gameplay/icecream/icecream_texture_helper.h"
#include "game/gameplay/shop/camera_drag.h"
#include "game/gameplay/shop/camera_drag_block.h"
#include "game/gameplay/shop/icecream_animation_helper.h"
#include "game/gameplay/shop/icecream_container_info_panel.h"
#include "game/gameplay/shop/make_icecream_scene.h"
#include "game/shell/helpers/input_checker.h"
#include "game/shell/save/icecream_save_data_manager.h"
#include "game/shell/scenery/icecream_sky_controller.h"
#include "game/shell/sound/sound_manager.h"
#include "game/shell/steps/scene_step_manager.h"
#include "toolkit/interaction/touch/input_detector.h"

namespace {

constexpr float kLongestTap = 0.2F;  // seconds
constexpr float kWidestTap = 0.05F;  // in the viewport
constexpr float kHintInterval = 10;
constexpr float kRayLength = 20;

Vec2 InViewport(const InputDetectorTouch& touch) {
  return Camera::Main()->ScreenToViewportPoint({touch.position, 0});
}

}  // namespace

void IcecreamContainer::Describe(Type<IcecreamContainer>& type) {
  type.Field("hintDelay", &IcecreamContainer::hintDelay)
      .Field("sightId", &IcecreamContainer::sightId)
      .Field("data", &IcecreamContainer::data)
      .Field("dragColliders", &IcecreamContainer::dragColliders)
      .Field("ballTemplate", &IcecreamContainer::ballTemplate)
      .Field("soundEffectName", &IcecreamContainer::soundEffectName)
      .Field("containerAnimation", &IcecreamContainer::containerAnimation)
      .Method("DisableBlock", &IcecreamContainer::DisableBlock)
      .Method("DisableCountDown", &IcecreamContainer::DisableCountDown)
      .Method("ShowHint", &IcecreamContainer::ShowHint)
      .Method("ShowNewIcecreamHint", &IcecreamContainer::ShowNewIcecreamHint);
}

void IcecreamContainer::SetData(IcecreamContainerData value) {
  data = std::move(value);
  RefreshContainer();
}

void IcecreamContainer::RefreshContainer() {
  if (IsEmpty()) {
    ContainerEmpty();
  } else {
    // While the tub has balls, a touch on it belongs to the tub and must not drag the camera.
    // DisableBlock lifts this once the tub is empty.
    inputDetector->Get<CameraDragBlock>()->block = true;
    GetInChildren<IcecreamAnimationHelper>()->SetTaste(data);
    icecreamTexture = IcecreamTextureHelper::GetBallTexture(data);
  }
  ShowAmount();
}

void IcecreamContainer::Stop() {
  // Dropping the reference first keeps Update from calling OnIcecreamBallMade on a ball that was
  // still growing when the step ended.
  growingBall = nullptr;
  ToggleInputDetector(false);
}

void IcecreamContainer::ToggleInputDetector(bool toggle) { inputDetector->Object().SetActive(toggle); }

void IcecreamContainer::TriggerNewIcecreamHint() { Invoke("ShowNewIcecreamHint", 1); }

void IcecreamContainer::Awake() {
  inputDetector = GetInChildren<InputDetector>();
  inputDetector->OnTouch.Subscribe(this, &IcecreamContainer::OnTouch);
  inputDetector->OnTouchAndRelease.Subscribe(this, &IcecreamContainer::OnTouchAndRelease);
  ToggleInputDetector(false);
}

void IcecreamContainer::Start() {
  CameraDrag::Instance()->OnCameraReachSight.Subscribe(this, &IcecreamContainer::OnCameraReachSight);
}

void IcecreamContainer::Update() {
  // The exchange clears the member before the call, so a ball is reported as made once, even
  // though the finger stays off the tub in later frames.
  if (growingBall && !IsFingerOnTub()) std::exchange(growingBall, nullptr)->OnIcecreamBallMade();
}

void IcecreamContainer::ShowAmount() {
  GetInChildren<IcecreamAnimationHelper>()->SetAmount(data.ballCount);
  GetInChildren<IcecreamContainerInfoPanel>()->ShowAmount(data.ballCount);
}

void IcecreamContainer::ContainerEmpty() {
  IcecreamTextureHelper::ClearBakedIcecreanTexture(
      IcecreamTextureHelper::GetBakedIcecreamTextureNameByContainerId(data.containerId));
  Invoke("DisableBlock", 0.01F);  // the touch that emptied it must not become a swipe
}

void IcecreamContainer::DisableBlock() { inputDetector->Get<CameraDragBlock>()->block = false; }

void IcecreamContainer::OnTouch(const InputDetectorTouch& touch) {
  if (IsEmpty()) {
    // On an empty tub a touch first counts as a possible tap, and DisableCountDown withdraws that
    // after 0.2 seconds. The timer of an earlier touch is cancelled first, or it would cut the new
    // touch short.
    clickTrigger = true;
    startViewPosition = InViewport(touch);
    CancelInvoke("DisableCountDown");
    Invoke("DisableCountDown", kLongestTap);
    return;
  }
  // With one ball left, the count drops to 0 and ContainerEmpty runs, yet this touch still creates
  // its ball. It leaves clickTrigger alone, so letting go does not count as a tap on an empty tub;
  // the next touch takes the branch above.
  --data.ballCount;
  IcecreamSaveDataManager::SetDataForOneIcecreamContainer(data);
  if (IsEmpty()) ContainerEmpty();
  CreateBall(touch);
  ShowAmount();
}

void IcecreamContainer::CreateBall(const InputDetectorTouch& touch) {
  SoundManager::PlayOneShot("pickball", "shop", 0.5F);
  growingBall = ballTemplate->Instantiate({.position = touch.worldPosition}).Get<IcecreamBall>();
  // The ball gets the record after the count was lowered. ContainerEmpty does not reset
  // icecreamTexture, so the last ball is created with it too. The finger id ties the ball to the
  // touch that began it.
  growingBall->Initialize(data, icecreamTexture, dragColliders, touch.fingerId, soundEffectName,
                          Random::Int(1, 4));
  if (auto* sky = IcecreamSkyController::Instance()) {
    sky->SetSkyColor(IcecreamTextureHelper::GetTasteColor(Random::Pick(data.tasteTypes)));
  }
}

bool IcecreamContainer::IsFingerOnTub() const {
  // A release ends the growth even if the finger was still over the tub. Otherwise the nearest hit
  // on the touch panel layer has to be this tub's own detector, so sliding onto a neighbour ends
  // it as well.
  if (InputChecker::GetTouchUp()) return false;
  const Ray ray = Camera::Main()->ScreenPointToRay(InputChecker::GetTouchPosition());
  const auto hit = Physics::Raycast(ray, kRayLength, LayerMask::Of({"touchpanel"}));
  return hit && &hit->collider->Object() == &inputDetector->Object();
}

void IcecreamContainer::OnTouchAndRelease(const InputDetectorTouch& touch) {
  // A tap must also stay in place: from (0.50, 0.40) to (0.53, 0.40) is 0.03 of the viewport and
  // passes, while a move of 0.05 or more is ignored.
  if (!clickTrigger || glm::distance(InViewport(touch), startViewPosition) >= kWidestTap) return;
  CancelInvoke("DisableCountDown");
  // The id is stored before the step changes, so that IcecreamScene can make this tub sparkle on
  // the return.
  IcecreamSaveDataManager::chosenContainerId = data.containerId;
  auto* step = SceneStepManager::GetSceneByType<MakeIcecreamScene>(SceneType::MakeIcecreamScene);
  if (step) step->GoToKitchen();
}

void IcecreamContainer::OnCameraReachSight(int sight) {
  // Reaching another sight ends the hint. Reaching this one again while a hint is pending leaves
  // its timer running instead of starting over.
  if (sight != sightId || !IsEmpty()) {
    CancelInvoke("ShowHint");
  } else if (!IsInvoking("ShowHint")) {
    Invoke("ShowHint", hintDelay);
  }
}

void IcecreamContainer::ShowHint() {
  containerAnimation->Play();
  // The hint reschedules itself under the same name, so one CancelInvoke ends the whole cycle and
  // IsInvoking stays true between two plays.
  Invoke("ShowHint", kHintInterval);
}

void IcecreamContainer::ShowNewIcecreamHint() {
  if (!IsEmpty()) GetInChildren<IcecreamContainerInfoPanel>()->ShowHint();
}
