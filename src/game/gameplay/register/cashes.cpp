#include "game/gameplay/register/cashes.h"

#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "engine/tween/object_tweener.h"
#include "game/gameplay/register/cash_coin.h"
#include "game/gameplay/register/cash_register.h"
#include "game/shell/helpers/input_checker.h"
#include "game/shell/save/icecream_save_data_manager.h"
#include "game/shell/sound/sound_manager.h"
#include "toolkit/interaction/touch/drag.h"

namespace {

// Seconds.
constexpr float kTimeToSettle = 1;
constexpr float kDropSoundDelay = 0.2F;
constexpr float kReturnTime = 0.3F;

constexpr float kRayLength = 50;

CashRegister* RegisterUnderFinger() {
  const Ray ray = Camera::Main()->ScreenPointToRay(InputChecker::GetTouchPosition());
  for (const RaycastHit& hit : Physics::RaycastAll(ray, kRayLength, LayerMask::Of({"raycastreceiver"}))) {
    if (auto* found = hit.collider->Get<CashRegister>()) return found;
  }
  return nullptr;
}

}  // namespace

void Cashes::Describe(Type<Cashes>& type) {
  type.Field("tenCoin", &Cashes::tenCoin)
      .Field("fiveCoin", &Cashes::fiveCoin)
      .Field("twoCoin", &Cashes::twoCoin)
      .Field("oneCoin", &Cashes::oneCoin)
      .Field("colliderRadius", &Cashes::colliderRadius)
      .Field("wayPoint", &Cashes::wayPoint)
      .Method("EnableDrag", &Cashes::EnableDrag)
      .Method("PlayCoinSound", &Cashes::PlayCoinSound);
}

void Cashes::GetPriceAndInitializeCash() {
  Object().SetPosition(cashPositionOnDesk);
  int& price = IcecreamSaveDataManager::currentIcecreamPrice;
  if (price == 0) price = Random::Int(30, 49);

  coins.clear();
  int rest = AddCoins(*tenCoin, 10, price);
  rest = AddCoins(*fiveCoin, 5, rest);
  rest = AddCoins(*twoCoin, 2, rest);
  AddCoins(*oneCoin, 1, rest);
  Invoke("EnableDrag", kTimeToSettle);
}

void Cashes::Start() {
  Get<Drag>()->OnDragStart.Subscribe(this, &Cashes::OnDragStart);
  Get<Drag>()->OnDragEnd.Subscribe(this, &Cashes::OnDragEnd);
  cashPositionOnDesk = Object().Position();
}

int Cashes::AddCoins(const Template& coinTemplate, int value, int amount) {
  for (; amount >= value; amount -= value) {
    SceneObject& coin = coinTemplate.Instantiate({.parent = &Object()});
    coin.SetLocalPosition(GetRandomPositionForCoin());
    coin.Get<Rigidbody>()->useGravity = true;
    coins.emplace_back(coin.Get<CashCoin>());
  }
  return amount;
}

Vec3 Cashes::GetRandomPositionForCoin() const {
  const float x = Random::Range(-colliderRadius, colliderRadius);
  const float z = Random::Range(-colliderRadius, colliderRadius);
  return {x, colliderRadius, z};
}

void Cashes::EnableDrag() {
  PlayCoinSound();
  Get<Drag>()->autoStartAndStop = true;
  Get<Collider>()->SetEnabled(true);
  for (CashCoin* coin : coins) coin->DisablePhysics();
}

void Cashes::PlayCoinSound() {
  SoundManager::PlayOneShot(coins.size() == 1   ? "coinone"
                            : coins.size() == 2 ? "cointwo"
                                                : "coinseveral",
                            "shop");
}

void Cashes::OnDragStart() { ObjectTweener::Stop(Object()); }

void Cashes::OnDragEnd() {
  if (CashRegister* cashRegister = RegisterUnderFinger()) {
    MoveCashToRegister(*cashRegister);
  } else {
    MoveCashBack();
  }
  Invoke("PlayCoinSound", kDropSoundDelay);
}

void Cashes::MoveCashToRegister(CashRegister& cashRegister) {
  Get<Collider>()->SetEnabled(false);
  cashRegister.PutMoney(coins);
}

void Cashes::MoveCashBack() {
  ObjectTweener::MoveTo(
      Object(), {{"path", std::vector{wayPoint->Position(), cashPositionOnDesk}}, {"time", kReturnTime}});
}
