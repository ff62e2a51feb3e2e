/*
 * Takes one customer through its visit: it walks to the window, watches and leans while balls are
 * built, eats, licks its lips, pays and walks off. Each stage is started by a callback or an
 * outside call, and many callbacks are reached by name, from tweens, animation events and
 * `Invoke`, so those strings must match the ones in `Describe`. `Initialize` has to come first,
 * because the other methods use the helpers it finds without checking them.
 */
#include "game/gameplay/customer/icecream_animal.h"

#include <utility>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/gameplay/customer/animal_effect_helper.h"
#include "game/gameplay/customer/animal_head_move_helper.h"
#include "game/gameplay/customer/animal_way_point_helper.h"
#include "game/gameplay/customer/face_texture_helper.h"
#include "game/gameplay/customer/icecream_animal_cloth_helper.h"
#include "game/gameplay/customer/icecream_animal_manager.h"
#include "game/gameplay/customer/icecream_animal_point_helper.h"
#include "game/gameplay/icecream/icecream.h"
#include "game/gameplay/icecream/icecream_ball.h"
#include "game/gameplay/icecream/icecream_texture_helper.h"
#include "game/gameplay/register/cash_register_scene.h"
#include "game/gameplay/shop/camera_drag.h"
#include "game/gameplay/shop/eat_icecream_scene.h"
#include "game/shell/steps/scene_step_manager.h"
#include "toolkit/interaction/tween/object_tween_params.h"

namespace {

constexpr int kBallsForABurp = 4;
constexpr float kFootstepVolume = 0.3F;

// Seconds
constexpr float kTurnTime = 0.5F;
constexpr float kLongestLick = 7;  // in case the animation never reports its end
constexpr float kPauseAfterLick = 2;

}  // namespace

void IcecreamAnimal::Describe(::Type<IcecreamAnimal>& type) {
  using Self = IcecreamAnimal;
  type.Field("type", &Self::type)
      .Field("walkSpeed", &Self::walkSpeed)
      .Field("leanDistance", &Self::leanDistance)
      .State("ballCount", &Self::ballCount)
      .State("currentLean", &Self::currentLean);
  // Tweens end in these names, and some differ from the method they reach: "OnWalkFinish" turns
  // the customer back, and "OnMoveToPurchaseWindowFinish" makes it pay.
  type.Method("OnWalkToFinish", &Self::OnWalkToFinish)
      .Method("OnWalkFinish", &Self::RotateBack)
      .Method("OnRotateBackFinish", &Self::OnWalkToFinish)
      .Method("OnAnimalReachShop", &Self::OnAnimalReachShop)
      .Method("MoveToPurchaseWindow", &Self::MoveToPurchaseWindow)
      .Method("OnMoveToPurchaseWindowFinish", &Self::Pay)
      .Method("OnAnimalLeaveFinish", &Self::OnAnimalLeaveFinish);
  type.Method("OnAnimationEvent", &Self::OnAnimationEvent)
      .Method("OnIdle", &Self::OnIdle)
      .Method("OnLeftFootGrounded", &Self::OnLeftFootGrounded)
      .Method("OnRightFootGrounded", &Self::OnRightFootGrounded)
      .Method("OnWant", &Self::OnWant)
      .Method("OnRandomAnimation1", &Self::OnRandomAnimation1)
      .Method("OnRandomAnimation2", &Self::OnRandomAnimation2)
      .Method("OnYummy", &Self::OnYummy)
      .Method("OnBurp", &Self::OnBurp)
      .Method("OnBurpAfterLick", &Self::OnBurp)
      .Method("OnLickStart", &Self::OnLickStart)
      .Method("OnLickFinish", &Self::OnLickFinish)
      .Method("OnPay", &Self::OnPay)
      .Method("OnByebye", &Self::OnByebye);
}

void IcecreamAnimal::Initialize(const std::optional<AnimalData>& animalData) {
  pointHelper = GetInChildren<IcecreamAnimalPointHelper>();
  faceTextureHelper = GetInChildren<FaceTextureHelper>();
  headMoveHelper = GetInChildren<AnimalHeadMoveHelper>();
  headMoveHelper->Initialize(AnimalWayPointHelper::GetEyeFollowPanel());
  // Comes after `pointHelper` is found, since the effect is attached to the mouth that the point
  // helper supplies.
  effectHelper = GetInChildren<AnimalEffectHelper>();
  effectHelper->Initialize(*this);
  animationController = AnimalAnimationController(GetInChildren<Animator>());
  // Subscribed only after the assignment above, which replaces the whole controller along with its
  // events.
  animationController.OnAnimationStart.Subscribe(this, &IcecreamAnimal::HandleOnAnimationStart);
  voice = AnimalVoice(type);
  clothData =
      animalData ? animalData->clothData : GetInChildren<IcecreamAnimalClothHelper>()->RandomlyChooseCloth();
}

void IcecreamAnimal::Start() {
  CameraDrag::Instance()->OnCameraReachSight.Subscribe(this, &IcecreamAnimal::HandleOnCameraReachSight);
  Icecream& icecream = *Icecream::Instance();
  icecream.OnBallRelease.Subscribe(this, &IcecreamAnimal::HandleOnBallRelease);
  icecream.OnBallBuild.Subscribe(this, &IcecreamAnimal::HandleOnBallBuild);
  icecream.OnBallWasted.Subscribe(this, &IcecreamAnimal::HandleOnBallWasted);
}

// Walking

void IcecreamAnimal::WalkToShop() {
  walkingIn = true;
  WalkToWindow();
}

void IcecreamAnimal::StandAtWindow(int sightId) {
  currentSightId = sightId;
  Object().SetPosition(AnimalWayPointHelper::GetWindowPosition(sightId));
}

void IcecreamAnimal::HandleOnCameraReachSight(int sightId) {
  // The new sight is stored before `WalkToWindow` reads it. A report of the sight the customer
  // already has starts no walk.
  if (std::exchange(currentSightId, sightId) != sightId) WalkToWindow();
}

/// A swipe may redirect the walk in. The greeting must still come, as the tubs wait for it.
void IcecreamAnimal::WalkToWindow() {
  WalkTo(AnimalWayPointHelper::GetWindowPosition(currentSightId), walkingIn ? "OnAnimalReachShop" : "");
}

void IcecreamAnimal::WalkTo(Vec3 target, const std::string& callBack) {
  // Ends a walk still under way, so that two tweens do not pull the object to different places.
  ObjectTweener::Stop(Object());
  // The customer faces the player all the way, so its feet keep still only if the step runs the right way.
  animationController.SetWalkDirection(glm::dot(target - Object().Position(), Object().Right()) < 0 ? -1 : 1);
  // The final callback travels as a parameter: the tween calls `OnWalkToFinish` with it, which
  // first sets the customer idling and then calls it by name.
  TweenOptions options;
  options.Set("position", Argument(target))
      .Set("speed", Argument(walkSpeed))
      .Set("onComplete", Argument("OnWalkToFinish"))
      .Set("onCompleteParams", Argument(callBack));
  Walk(options);
}

void IcecreamAnimal::Walk(const TweenOptions& walkParameters) {
  ObjectTweener::MoveTo(Object(), walkParameters);
  animationController.Walk();
}

void IcecreamAnimal::OnWalkToFinish(const std::string& callBack) {
  animationController.Idle();
  Call(callBack);
}

void IcecreamAnimal::Rotate(const TweenOptions& walkParameters, bool left) {
  // The customer normally faces -180 degrees, so these yaws turn it 60 degrees to one side or the
  // other.
  StartRoutine(TurnAndWalk(walkParameters, left ? -240 : -120));
}

// The options are taken by value because the routine outlives the call that starts it; a reference
// could dangle by the time the turn is over.
Routine IcecreamAnimal::TurnAndWalk(TweenOptions walkParameters, float yaw) {
  ObjectTweener::RotateTo(Object(), ObjectTweenParams{.time = kTurnTime, .rotation = {0, yaw, 0}}.ToHash());
  animationController.Turn();
  co_await WaitSeconds(kTurnTime);
  Walk(walkParameters);
}

void IcecreamAnimal::RotateBack(const std::string& callBack) {
  // The callback's name is passed through the turn as well. "OnRotateBackFinish" leads to
  // `OnWalkToFinish`, which calls it at last.
  ObjectTweener::RotateTo(Object(), ObjectTweenParams{.onComplete = "OnRotateBackFinish",
                                                      .onCompleteParams = callBack,
                                                      .time = kTurnTime,
                                                      .rotation = {0, -180, 0}}
                                        .ToHash());
  animationController.Turn();
}

void IcecreamAnimal::OnLeftFootGrounded() {
  voice.OneShot("leftfoot", kFootstepVolume, Random::Range(0.8F, 1.2F));
}

void IcecreamAnimal::OnRightFootGrounded() {
  voice.OneShot("rightfoot", kFootstepVolume, Random::Range(0.8F, 1.2F));
}

void IcecreamAnimal::OnAnimalReachShop() {
  // From here on a swipe still moves the customer to another window, but no longer ends in a
  // second greeting.
  walkingIn = false;
  animationController.Hello();
  voice.OneShot("hello");
  OnAnimalReachedShop.Raise();
}

// Watching

void IcecreamAnimal::HandleOnBallRelease(IcecreamBall& ball) {
  headMoveHelper->StartLookAtTarget(ball.EyeFollowObject());
}

void IcecreamAnimal::HandleOnBallBuild() {
  // The first ball and the third have reactions of their own; the second, and those from the
  // fourth on, get one of two amazed ones.
  ++ballCount;
  if (ballCount == 1) {
    animationController.SeeFirstBall();
    voice.NoOverlap("firstball");
  } else if (ballCount == 3) {
    animationController.Jump();
    voice.OneShot("jump");
  } else {
    // One number serves both calls, so that the voice fits the movement.
    const int index = Random::Int(1, 2);
    animationController.Amazing(index);
    voice.NoOverlap(fmt::format("amazing{}", index));
  }
  // Comes last because a lean makes the controller drop requests for other states, and the
  // reaction would be lost.
  CheckLeanPosition();
}

void IcecreamAnimal::HandleOnBallWasted() {
  headMoveHelper->StopLookAtTarget();
  animationController.Sad();
  voice.NoOverlap("sad");
}

// The controller raises this for each state that goes through its `CrossFade`, idling included.
// The head stays with the animation until the "OnIdle" animation event gives it free again.
void IcecreamAnimal::HandleOnAnimationStart() { headMoveHelper->animalAllowHeadMove = false; }

void IcecreamAnimal::OnIdle() { headMoveHelper->animalAllowHeadMove = true; }

void IcecreamAnimal::DisableEyeFollow() { headMoveHelper->StopFollow(); }

// Leaning

void IcecreamAnimal::CheckLeanPosition() { SetTargetLeanPosition(AnimalWayPointHelper::CheckLeanPosition()); }

void IcecreamAnimal::SetTargetLeanPosition(AnimalLeanPosition position) {
  targetLean = position;
  Lean();
}

void IcecreamAnimal::Lean() {
  using enum AnimalLeanPosition;
  // This also ends the recursion by way of `HandleOnLeanFinish`. From Left to Right, the first
  // pass leans to Normal, the second, with Normal as the current lean, goes on to Right.
  if (currentLean == targetLean) return;
  if (currentLean == Normal || targetLean == Normal) return LeanTo(targetLean);
  // From one side to the other by way of the middle.
  animationController.OnLeanFinish.Subscribe(this, &IcecreamAnimal::HandleOnLeanFinish);
  LeanTo(Normal);
}

void IcecreamAnimal::LeanTo(AnimalLeanPosition position) {
  // Both are set when the lean starts, not when it ends. The manager's copy is static, so it is
  // not tied to this customer.
  IcecreamAnimalManager::leanPosition = currentLean = position;
  switch (position) {
    case AnimalLeanPosition::Left:
      // The controller slides to whatever x it is given, so the sign that tells the sides apart is
      // chosen here: a distance of 2 becomes -2 for the left.
      return animationController.LeanToLeft(-leanDistance);
    case AnimalLeanPosition::Normal:
      return animationController.LeanBack();
    case AnimalLeanPosition::Right:
      return animationController.LeanToRight(leanDistance);
  }
}

void IcecreamAnimal::HandleOnLeanFinish() {
  // Taken off before leaning on, so that it handles only the stop in the middle and not the end of
  // the next lean.
  animationController.OnLeanFinish.Unsubscribe(this, &IcecreamAnimal::HandleOnLeanFinish);
  Lean();
}

// Eating

void IcecreamAnimal::ReadyToEatIcecream() {
  headMoveHelper->StopLookAtTarget();
  Icecream::Instance()->OnBallEaten.Subscribe(this, &IcecreamAnimal::HandleOnBallEaten);
  animationController.DisableRandomAnimation();
  targetLean = AnimalLeanPosition::Normal;  // also ends a change of sides that is half done
  // `currentLean` is already Normal while the customer is still on its way back, so it cheers at
  // once; the controller lets `Cheer` through during a lean.
  if (currentLean == targetLean) return Cheer();
  animationController.OnLeanFinish.Subscribe(this, &IcecreamAnimal::Cheer);
  LeanTo(targetLean);
}

void IcecreamAnimal::Cheer() {
  // This is also the handler for the lean back, and must take itself off so that a later lean does
  // not set off another cheer.
  animationController.OnLeanFinish.Unsubscribe(this, &IcecreamAnimal::Cheer);
  animationController.Cheer();
  voice.NoOverlap("laugh1");
}

void IcecreamAnimal::HandleOnBallEaten(IcecreamBall& ball) {
  // Only the first ball eaten smears the face, in the colour of one of its tastes picked at
  // random; later balls leave the smear as it is.
  if (!std::exchange(dirtyFace, true)) {
    faceTextureHelper->ShowDirtyTexture(
        IcecreamTextureHelper::GetTasteColor(Random::Pick(ball.TasteTypes())));
  }
  animationController.Eat();
  voice.NoOverlap(AnimalVoice::AnyOf("chew", 3));
  voice.NoOverlap(AnimalVoice::AnyOf("eatvariation", 3));
  effectHelper->ShowEatEffect();
}

void IcecreamAnimal::FinishEatingIcecream() {
  Icecream::Instance()->OnBallEaten.Unsubscribe(this, &IcecreamAnimal::HandleOnBallEaten);
  // Started along with the animation as a fallback, so the visit goes on even if no "OnLickFinish"
  // event arrives.
  Invoke("OnLickFinish", kLongestLick);
  // Three balls end in a plain lick, four or more in one with a burp.
  animationController.LickLips(ballCount >= kBallsForABurp);
}

void IcecreamAnimal::OnLickStart() {
  faceTextureHelper->HideDirtyTexture();
  voice.OneShot(AnimalVoice::AnyOf("lick", 2), 0.5F);
}

void IcecreamAnimal::OnLickFinish() {
  Log::Info("OnLickFinish");
  // Reached by the animation event or by the fallback, whichever is first. An event after 3
  // seconds cancels the call due at 7, and the walk starts at 5; without an event it starts at 9.
  CancelInvoke("OnLickFinish");
  Invoke("MoveToPurchaseWindow", kPauseAfterLick);
}

// Paying and leaving

void IcecreamAnimal::MoveToPurchaseWindow() {
  // The eating step is told that it is done only if it is the current one; the walk to the till
  // starts in either case.
  if (auto* step = SceneStepManager::GetCurrentScene<EatIcecreamScene>()) step->EatIcecreamSceneDone();
  WalkTo(AnimalWayPointHelper::GetPurchaseWindowPosition(), "OnMoveToPurchaseWindowFinish");
}

void IcecreamAnimal::TryMoveToNearPruchaseWindowPosition() {
  const Vec3 near = AnimalWayPointHelper::GetNearPurchaseWindowPosition();
  // Only x is compared: a customer at or past the near point keeps walking from where it is. One
  // further back is put at that point to shorten the walk.
  if (Object().Position().x >= near.x) return;
  ObjectTweener::Stop(Object());
  Object().SetPosition(near);
  // Waits for about a frame, so the walk does not start in the same call as the jump.
  Invoke("MoveToPurchaseWindow", Time::Delta());
}

void IcecreamAnimal::OnPay() {
  // The step is looked up by its type here, whereas the other methods ask for the current step.
  auto* step = SceneStepManager::GetSceneByType<CashRegisterScene>(SceneType::CashRegisterScene);
  if (step) step->OnAnimalPay();
}

void IcecreamAnimal::Leave() {
  // Only the farewell starts here. The animation's "OnByebye" event then begins the walk out,
  // whose end calls `OnAnimalLeaveFinish`.
  animationController.Byebye();
  voice.OneShot(AnimalVoice::AnyOf("byebye", 2));
}

void IcecreamAnimal::OnByebye() {
  WalkTo(AnimalWayPointHelper::GetAnimalLeavePosition(), "OnAnimalLeaveFinish");
}

void IcecreamAnimal::OnAnimalLeaveFinish() {
  // The next round of ice cream starts only once the customer has walked out, and only if the cash
  // register is still the current step.
  if (auto* step = SceneStepManager::GetCurrentScene<CashRegisterScene>()) step->RestartIcecreamFlow();
}
