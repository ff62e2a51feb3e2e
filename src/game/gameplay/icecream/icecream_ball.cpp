/*
 * Runs one ball from the finger to the mouth. `Initialize` wires up its helpers, starts its growth
 * and puts it on the finger. On release, `ChooseWorld` decides where it falls; a bounce then
 * freezes it in place, while the loss of its collider means that it fell. `state` decides what a
 * touch does: a `Moving` ball is caught again, an `EnableEat` ball is eaten, and a held (`None`)
 * or built (`Freeze`) one ignores it. `Icecream` hears of each release, landing, bite and fall.
 */
#include "game/gameplay/icecream/icecream_ball.h"

#include <algorithm>
#include <span>
#include <utility>

#include "engine/core/random.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween_scheduler.h"
#include "game/gameplay/icecream/icecream.h"
#include "game/gameplay/icecream/icecream_ball_2d_collider.h"
#include "game/gameplay/icecream/icecream_ball_touch_receiver.h"
#include "game/gameplay/icecream/icecream_helper.h"
#include "game/gameplay/icecream/icecream_physics_helper.h"
#include "game/gameplay/icecream/icecream_release_panel.h"
#include "game/gameplay/icecream/icecream_texture_helper.h"
#include "game/gameplay/shop/camera_drag.h"
#include "game/gameplay/shop/camera_drag_block.h"
#include "game/gameplay/toppings/objects_pooler_script.h"
#include "game/shell/helpers/input_checker.h"
#include "game/shell/helpers/scale_relative_to_camera.h"
#include "game/shell/sound/icecream_sound_effect_helper.h"
#include "game/shell/sound/sound_manager.h"
#include "toolkit/interaction/touch/drag.h"
#include "toolkit/interaction/tween/scheduled_tween_params.h"

namespace {

// The higher queue is drawn later, so a held ball shows in front of the built ones.
constexpr int kHeldQueue = 3002;
constexpr int kBuiltQueue = 3000;
constexpr float kRayLength = 50;
constexpr size_t kMostSplashColors = 3;

void PlayBuildSound() {
  // One pitch serves both sounds, so they shift together. The number is part of the name, as in
  // "ballbuild3" with "ballvariation1".
  const float pitch = Random::Range(0.8F, 1.2F);
  for (const auto& [name, variants] : {std::pair{"ballbuild", 4}, {"ballvariation", 2}}) {
    SoundManager::PlayOneShot(name + std::to_string(Random::Int(1, variants)), "shop",
                              SoundManager::kOwnVolume, 0, pitch);
  }
}

}  // namespace

void IcecreamBall::Describe(Type<IcecreamBall>& type) {
  type.Field("blockCollider", &IcecreamBall::blockCollider)
      .Field("syrupCollider", &IcecreamBall::syrupCollider)
      .Field("startSize", &IcecreamBall::startSize)
      .Field("maxSize", &IcecreamBall::maxSize)
      .Field("growTime", &IcecreamBall::growTime)
      .Field("mask", &IcecreamBall::mask)
      .Field("ballRenderer", &IcecreamBall::ballRenderer)
      .Field("eyeFollowObject", &IcecreamBall::eyeFollowObject)
      .State("state", &IcecreamBall::state)
      .State("price", &IcecreamBall::price)
      .State("tasteTypes", &IcecreamBall::tasteTypes)
      .Method("OnIcecreamBallMade", &IcecreamBall::OnIcecreamBallMade)
      .Method("OnDisappearFinish", &IcecreamBall::OnDisappearFinish);
}

void IcecreamBall::DestroyAllMovingBalls() {
  // `Disappear` only starts a tween, and the ball leaves the list when that ends, so the list does
  // not change under this loop.
  for (IcecreamBall* ball : ballList) {
    if (ball->state == BallState::Moving) ball->Disappear();
  }
}

void IcecreamBall::ResetBallInstances() {
  // The loop runs over the list taken out, so the erasing in `OnDestroy` cannot disturb it.
  for (IcecreamBall* ball : std::exchange(ballList, {})) ball->Object().Destroy();
}

void IcecreamBall::Initialize(const IcecreamContainerData& data, std::shared_ptr<Texture> icecreamTexture,
                              std::vector<Ref<Collider>> dragColliders, int finger, std::string effectName,
                              int ballPrice) {
  price = ballPrice;
  soundEffectName = std::move(effectName);
  Object().SetParent(&Icecream::Instance()->Object());
  syrupCollider->SetEnabled(false);

  // Needed before `SetTasteTypes`, which hands it the colours, and before `Drag`, which switches
  // its physics off.
  physicsHelper = Get<IcecreamPhysicsHelper>();
  physicsHelper->OnBallBounce.Subscribe(this, &IcecreamBall::FreezeBall);
  GetInChildren<IcecreamBall2DCollider>()->OnColliderDestroy.Subscribe(
      this, &IcecreamBall::HandleOnColliderDestroy);
  SetTextures(std::move(icecreamTexture));
  SetTasteTypes(data);

  Object().SetLocalScale(Vec3(startSize));
  TweenScheduler::Scale(Object(), Vec3(maxSize), growTime,
                        ScheduledTweenParams{.easeType = ScheduledTweenEaseType::easeOutQuad,
                                             .onComplete = "OnIcecreamBallMade"}
                            .ToHash());

  touchReceiver = GetInChildren<IcecreamBallTouchReceiver>();
  touchReceiver->OnBallTouch.Subscribe(this, &IcecreamBall::OnTouch);
  // Touches stay off until the growth ends in `OnIcecreamBallMade`. The first drag needs none, as
  // it is started below with the finger passed in.
  touchReceiver->DisableTouch();
  touchReceiver->Get<CameraDragBlock>()->block = true;

  drag = Get<::Drag>();
  drag->colliders = std::move(dragColliders);
  drag->OnDragEnd.Subscribe(this, &IcecreamBall::OnDragEnd);
  Drag(finger);
}

void IcecreamBall::SetTextures(std::shared_ptr<Texture> icecreamTexture) {
  ballRenderer->OwnMaterial().SetMainTexture(std::move(icecreamTexture));
}

void IcecreamBall::SetTasteTypes(const IcecreamContainerData& data) {
  tasteTypes = data.tasteTypes;
  std::vector<Color> colors;
  // Only the first three tastes give splash colours: five tastes give three, two give two. The
  // minimum keeps the span within the list.
  for (const TasteType taste : std::span(tasteTypes).first(std::min(tasteTypes.size(), kMostSplashColors))) {
    colors.push_back(IcecreamTextureHelper::GetTasteColor(taste));
  }
  physicsHelper->SetColors(std::move(colors));
}

void IcecreamBall::Drag(int finger) {
  // Refuses a built or edible ball. This matters when a ball is touched in its fall but freezes
  // before `LateUpdate` gets to start the drag.
  if (state != BallState::Moving && state != BallState::None) return;
  fingerId = finger;
  ballRenderer->OwnMaterial().renderQueue = kHeldQueue;
  // A ball caught in the ice cream's world must first return to the main one, since the drag below
  // follows the main camera.
  if (!std::exchange(inMainCamera, true))
    MoveToOtherWorld(IcecreamHelper::Instance()->ToMainWorld(Object().Position()));
  drag->StartDragging(fingerId, Camera::Main());
  state = BallState::None;
  DisablePhysics();
  IcecreamSoundEffectHelper::PlayEffectSoundInShop(soundEffectName, SoundEffectType::Ball);
}

void IcecreamBall::OnIcecreamBallMade() {
  TweenScheduler::Cancel(Object());
  touchReceiver->EnableTouch();
}

void IcecreamBall::EnablePhysics() { physicsHelper->EnablePhysics(); }

void IcecreamBall::DisablePhysics() { physicsHelper->DisablePhysics(); }

void IcecreamBall::EnablePhysicsForEat() { physicsHelper->EnablePhysicsForEat(); }

void IcecreamBall::EnableEat() {
  // `StripMakingComponents` destroyed the detectors used while building, so eating needs a new
  // one.
  blockCollider->Object().Add<InputDetector>().OnTouch.Subscribe(this, &IcecreamBall::OnTouch);
  state = BallState::EnableEat;
  touchReceiver->EnableTouch();
}

void IcecreamBall::Remove() {
  // The pool takes its objects back first, as they would otherwise be destroyed along with the
  // ball.
  if (ObjectsPoolerScript* pool = ObjectsPoolerScript::current) pool->TakeBackFrom(Object());
  std::erase(ballList, this);
  Object().Destroy();
}

void IcecreamBall::Update() {
  if (state == BallState::Moving) physicsHelper->CheckSpeed();
}

void IcecreamBall::LateUpdate() {
  // Carries out the catch that `OnTouch` noted. The flag is cleared as it is read, so one touch
  // starts one drag.
  if (std::exchange(startDrag, false)) Drag(fingerId);
}

void IcecreamBall::OnDestroy() {
  std::erase(ballList, this);
  // `FreezeBall` may have moved this object under the camera rig, where it no longer goes down
  // with the ball.
  if (eyeFollowObject) eyeFollowObject->Destroy();
}

void IcecreamBall::OnTouch(const InputDetectorTouch& touch) {
  if (state == BallState::Moving) {
    fingerId = touch.fingerId;
    startDrag = true;
  } else if (state == BallState::EnableEat) {
    Eat();
  }
}

void IcecreamBall::OnDragEnd() {
  touchReceiver->Object().layer = Layer("icecreamball");  // out of the way of its own rays
  // The place is chosen before the physics come on, so the ball starts its fall from there.
  ChooseWorld();
  touchReceiver->Object().layer = Layer("touchpanel");

  state = BallState::Moving;
  EnablePhysics();
  Icecream::Instance()->OnIcecreamBallRelease(*this);
}

/// Sets the released ball down on what lies behind it. It can land only by way of the release panel.
void IcecreamBall::ChooseWorld() {
  const IcecreamHelper& helper = *IcecreamHelper::Instance();
  // Off even when neither ray hits: a ball caught in its fall was brought back to the main world by the drag,
  // where it must not land.
  physicsHelper->DisableHitCheck();

  const Ray underFinger = helper.IcecreamCamera()->ScreenPointToRay(InputChecker::GetTouchPosition());
  // A hit seen by the ice cream camera puts the ball into that world directly, with the hit check
  // still off, so it falls without landing.
  if (const auto hit = Physics::Raycast(underFinger, kRayLength, mask)) {
    Object().SetPosition(hit->point);
    inMainCamera = false;
    return;
  }

  const Vec3 eye = Camera::Main()->Object().Position();
  // The ray runs from the main camera's eye through the ball. Moving the ball to the hit keeps it
  // on the same line of sight, so it does not jump on the screen.
  const auto hit = Physics::Raycast({eye, Normalized(Object().Position() - eye)}, kRayLength, mask);
  if (!hit) return;
  Object().SetPosition(hit->point);
  // On anything but the panel the ball stays in the main world, where it can be caught again but
  // cannot land.
  if (!hit->collider->Get<IcecreamReleasePanel>()) return;

  inMainCamera = false;
  physicsHelper->EnableHitCheck();
  ballRenderer->OwnMaterial().renderQueue = kBuiltQueue;
  MoveToOtherWorld(helper.ToIcecreamWorld(hit->point));
}

/// Leaves the eye-follow object behind; as a child it still makes every later move with the ball.
void IcecreamBall::MoveToOtherWorld(Vec3 position) {
  if (!eyeFollowObject) return Object().SetPosition(position);
  const Vec3 watched = eyeFollowObject->Position();
  Object().SetPosition(position);
  eyeFollowObject->SetPosition(watched);
}

void IcecreamBall::FreezeBall() {
  // The exchange returns the old state, so a repeated bounce ends here. Otherwise a ball priced 5
  // would be added twice, as 10.
  if (std::exchange(state, BallState::Freeze) == BallState::Freeze) return;
  syrupCollider->SetEnabled(true);
  touchReceiver->DisableTouch();
  StripMakingComponents();
  Icecream::Instance()->SetIcecreamBall(price, tasteTypes);
  PlayBuildSound();
  if (const CameraDrag* rig = CameraDrag::Instance()) eyeFollowObject->SetParent(&rig->Object());
  // A static body is not pushed by contacts, so the next ball can land on this one without
  // shifting it.
  Get<Rigidbody2D>()->bodyType = BodyType::Static;
}

void IcecreamBall::StripMakingComponents() {
  for (auto* keeper : GetAllInChildren<ScaleRelativeToCamera>()) {
    // Subscribed before `Destroy`, so that the physics helper hears of the keeper's end.
    keeper->OnScriptDestroy.Subscribe(physicsHelper.Get(), &IcecreamPhysicsHelper::ResetBounceSize);
    keeper->Destroy();
  }
  drag->Destroy();
  // Only the detector components go. The touch receiver remains, and `EnableEat` switches it on
  // again.
  for (auto* detector : GetAllInChildren<InputDetector>()) detector->Destroy();
  // A swipe that begins on a built ball may move the camera again; `Initialize` had blocked that.
  touchReceiver->Get<CameraDragBlock>()->block = false;
}

void IcecreamBall::Eat() {
  // Must come before the report: `Icecream` then asks whether any ball is left, and with this one
  // still listed the last bite would not end the ice cream.
  std::erase(ballList, this);
  blockCollider->SetEnabled(false);
  Icecream::Instance()->OnIcecreamBallEaten(*this);
  Disappear();
}

void IcecreamBall::Disappear() {
  // On its way out it must neither land nor be caught.
  physicsHelper->DisableHitCheck();
  touchReceiver->DisableTouch();
  // A wait of 0.2 seconds and a shrinking of 0.3 remove the ball after half a second, within the
  // full second that `Icecream` waits after the last bite.
  TweenScheduler::Scale(
      Object(), Vec3(0), 0.3F,
      ScheduledTweenParams{
          .easeType = ScheduledTweenEaseType::easeInBack, .onComplete = "OnDisappearFinish", .delay = 0.2F}
          .ToHash());
}

void IcecreamBall::OnDisappearFinish() { Remove(); }

void IcecreamBall::HandleOnColliderDestroy() {
  SoundManager::PlayOneShot("balldrop", "shop", 0.8F);
  // Removed before the report, so that `LastBall` no longer counts this ball.
  Remove();
  Icecream::Instance()->OnIcecreamBallFall();
}
