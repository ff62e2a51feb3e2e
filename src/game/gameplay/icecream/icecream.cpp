/*
 * Carries the ice cream from building through eating to the hand-over of its price. Each ball that
 * lands calls `SetIcecreamBall`, which adds its price and tastes. `EnableEating` then switches the
 * colliders, and eaten or fallen balls report back until none is left. `IcecreamEaten` then passes
 * on the total, resets the cone and tells the eating step. The list of balls belongs to
 * `IcecreamBall`, so a ball must leave it before it reports.
 */
#include "game/gameplay/icecream/icecream.h"

#include <algorithm>
#include <utility>

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/collider_2d.h"
#include "engine/tween/tween_scheduler.h"
#include "game/gameplay/icecream/icecream_ball.h"
#include "game/gameplay/icecream/icecream_helper.h"
#include "game/gameplay/icecream/icecream_texture_helper.h"
#include "game/gameplay/shop/eat_icecream_scene.h"
#include "game/gameplay/shop/make_icecream_scene.h"
#include "game/gameplay/toppings/icecream_decoration.h"
#include "game/gameplay/toppings/syrup_meta_ball.h"
#include "game/shell/helpers/scale_relative_to_camera.h"
#include "game/shell/save/icecream_save_data_manager.h"
#include "game/shell/steps/scene_step_manager.h"

namespace {

// Seconds
constexpr float kSlideTime = 0.5F;
constexpr float kSettleDelay = 0.5F;  // after the first bite
constexpr float kFinishDelay = 1;     // after the last

}  // namespace

void Icecream::Describe(Type<Icecream>& type) {
  type.Field("syrupParent", &Icecream::syrupParent)
      .Field("coneCollider", &Icecream::coneCollider)
      .Field("coneEatCollider", &Icecream::coneEatCollider)
      .Field("coneSprites", &Icecream::coneSprites)
      .State("icecreamMade", &Icecream::icecreamMade)
      .State("lastConeIndex", &Icecream::lastConeIndex)
      .State("price", &Icecream::price)
      .Method("EnableAllBallsPhysics", &Icecream::EnableAllBallsPhysics)
      .Method("IcecreamEaten", &Icecream::IcecreamEaten);
}

void Icecream::Initialize() {
  coneCollider->isTrigger = true;
  coneEatCollider->SetEnabled(false);
  const IcecreamHelper& helper = *IcecreamHelper::Instance();
  // The parent comes first, because the off-screen place is a local position.
  Object().SetParent(&helper.Object());
  if (!icecreamMade) Object().SetLocalPosition(helper.IcecreamOffScreenPosition());
  for (auto* keeper : GetAllInChildren<ScaleRelativeToCamera>()) keeper->Initialize();
  ChooseCone();
}

// The cone's look is kept, so the next one can follow on from it. The collected tastes also stay,
// until `GetColors` takes them.
void Icecream::ResetIcecream() {
  price = 0;
  icecreamMade = false;
  firstBallEaten = true;
  IcecreamBall::ResetBallInstances();
  IcecreamDecoration::ResetDecorationQueue();
}

void Icecream::MoveIn() { SlideTo(IcecreamHelper::Instance()->IcecreamInScreenPosition()); }

void Icecream::MoveOut() { SlideTo(IcecreamHelper::Instance()->IcecreamOffScreenPosition()); }

void Icecream::RecordIcecreamData() {
  for (auto* keeper : GetAllInChildren<ScaleRelativeToCamera>()) keeper->Stop();
  TweenScheduler::Cancel(Object());  // a slide is relative to the parent that it now leaves
  Object().SetParent(nullptr);
  Object().KeepAcrossLoads();
}

void Icecream::EnableEating() {
  coneCollider->isTrigger = false;
  coneEatCollider->SetEnabled(true);
  for (IcecreamBall* ball : IcecreamBall::GetIcecreamBalls()) ball->EnableEat();
  for (const auto* piece : GetAllInChildren<IcecreamDecoration>()) piece->Get<Collider>()->SetEnabled(false);
  for (auto* drop : GetAllInChildren<SyrupMetaBall>()) drop->DisablePhysics();
}

void Icecream::SetIcecreamBall(int ballPrice, const std::vector<TasteType>& tastes) {
  // The old value is false only for the first ball since a reset, so the done button is asked for
  // once. Later balls just raise the event and add up: prices of 3 and 5 make 8.
  if (!std::exchange(icecreamMade, true)) {
    auto* step = SceneStepManager::GetSceneByType<MakeIcecreamScene>(SceneType::MakeIcecreamScene);
    if (step) step->ShowUIButtonDone();
  }
  OnBallBuild.Raise();
  price += ballPrice;
  RecordColorByType(tastes);
}

void Icecream::OnIcecreamBallEaten(IcecreamBall& ball) {
  // The exchange lets only the first bite start this timer. The balls are looked up when it fires,
  // so those eaten meanwhile are left out.
  if (std::exchange(firstBallEaten, false)) Invoke("EnableAllBallsPhysics", kSettleDelay);
  OnBallEaten.Raise(ball);
  if (LastBall()) Invoke("IcecreamEaten", kFinishDelay);
}

void Icecream::OnIcecreamBallFall() {
  OnBallWasted.Raise();
  // No delay here, unlike after a bite: a fallen ball is already removed and has no shrinking to
  // show.
  if (LastBall()) IcecreamEaten();
}

// Without `icecreamMade`, a ball dropped beside a still empty cone would count as the end of the
// ice cream.
bool Icecream::LastBall() const { return icecreamMade && IcecreamBall::GetIcecreamBalls().empty(); }

void Icecream::RecordColorByType(const std::vector<TasteType>& tastes) {
  for (const TasteType taste : tastes) {
    if (std::ranges::count(tasteTypeList, taste) == 0) tasteTypeList.push_back(taste);
  }
}

std::vector<Color> Icecream::GetColors() {
  std::vector<Color> colors;
  for (const TasteType taste : std::exchange(tasteTypeList, {})) {
    colors.push_back(IcecreamTextureHelper::GetTasteColor(taste));
  }
  return colors;
}

void Icecream::ChooseCone() {
  const int looks = static_cast<int>(coneSprites.size());
  if (looks == 0) return;
  // The first cone look is random, and later ones go in turn: with three looks, index 2 is
  // followed by (2 + 1) % 3 = 0. The kitchen flag holds the look for one call and is cleared by
  // being read.
  if (lastConeIndex < 0) {
    lastConeIndex = Random::Int(0, looks - 1);
  } else if (!std::exchange(isBackFromKitchenScene, false)) {
    lastConeIndex = (lastConeIndex + 1) % looks;
  }
  for (int i = 0; i < looks; ++i) coneSprites[i]->SetActive(i == lastConeIndex);
}

void Icecream::SlideTo(Vec3 localPosition) {
  // A slide still under way would otherwise pull against the new one, as when `MoveOut` follows
  // closely on `MoveIn`.
  TweenScheduler::Cancel(Object());
  TweenScheduler::MoveLocal(Object(), localPosition, kSlideTime);
}

void Icecream::EnableAllBallsPhysics() {
  for (IcecreamBall* ball : IcecreamBall::GetIcecreamBalls()) ball->EnablePhysicsForEat();
}

void Icecream::IcecreamEaten() {
  auto* step = SceneStepManager::GetCurrentScene<EatIcecreamScene>();
  // Outside the eating step nothing ends, and the price and the balls are left alone.
  if (!step) return;
  // A fall can get here while the timer of the last bite still runs; cancelling it keeps the
  // finish from running twice. The price must be handed over before `ResetIcecream` sets it to
  // zero.
  CancelInvoke("IcecreamEaten");
  IcecreamSaveDataManager::currentIcecreamPrice = price;
  ResetIcecream();
  MoveOut();
  step->IcecreamEaten();
}
