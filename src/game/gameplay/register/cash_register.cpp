#include "game/gameplay/register/cash_register.h"

#include <string>
#include <utility>

#include "engine/core/random.h"
#include "engine/render/text_mesh.h"
#include "game/gameplay/register/cash_coin.h"
#include "game/shell/save/icecream_save_data_manager.h"
#include "game/shell/sound/sound_manager.h"
#include "toolkit/interaction/tween/scheduled_tween_params.h"

namespace {

// Seconds.
constexpr float kSlideTime = 0.5F;
constexpr float kTimeBetweenCoins = 0.02F;
constexpr float kTimeToSettle = 1.5F;

constexpr float kCoinScatter = 0.2F;

}  // namespace

void CashRegister::Describe(Type<CashRegister>& type) {
  type.Field("drawer", &CashRegister::drawer)
      .Field("drawerOpenPosition", &CashRegister::drawerOpenPosition)
      .Field("drawerClosePosition", &CashRegister::drawerClosePosition)
      .Field("coinReleasePosition", &CashRegister::coinReleasePosition)
      .Method("CloseDrawer", &CashRegister::CloseDrawer)
      .Method("OnDrawerClose", &CashRegister::OnDrawerClose);
}

void CashRegister::Initialize() {
  textMesh = GetInChildren<TextMesh>();
  RefreshPrice();
}

void CashRegister::OpenDrawer() {
  TweenScheduler::Move(*drawer, drawerOpenPosition->Position(), kSlideTime,
                       ScheduledTweenParams{.easeType = ScheduledTweenEaseType::easeOutBack}.ToHash());
  SoundManager::PlayOneShot("draweropen", "shop");
}

void CashRegister::PutMoney(std::vector<Ref<CashCoin>> coins) {
  coinsInDrawer = std::move(coins);
  float delay = 0;
  for (CashCoin* coin : coinsInDrawer) {
    coin->Object().SetParent(drawer);
    coin->FlyTo(coinReleasePosition->Position() + Random::InsideUnitSphere() * kCoinScatter, delay);
    delay += kTimeBetweenCoins;
  }
  Invoke("CloseDrawer", delay + kTimeToSettle);
}

void CashRegister::PlayCoinsSound() { SoundManager::PlayOneShot("coinsondrawer", "shop"); }

void CashRegister::RefreshPrice() {
  textMesh->text = std::to_string(IcecreamSaveDataManager::currentIcecreamPrice);
}

void CashRegister::CloseDrawer() {
  TweenScheduler::Cancel(*drawer);
  const ScheduledTweenParams params{.easeType = ScheduledTweenEaseType::easeInBack,
                                    .onComplete = "OnDrawerClose",
                                    .onCompleteTarget = &Object()};
  TweenScheduler::Move(*drawer, drawerClosePosition->Position(), kSlideTime, params.ToHash());
  SoundManager::PlayOneShot("drawerclose", "shop");
}

void CashRegister::OnDrawerClose() {
  OnRegisterGetMoney.Raise();
  RefreshPrice();
  DestroyCoins();
}

void CashRegister::DestroyCoins() {
  for (CashCoin* coin : std::exchange(coinsInDrawer, {})) {
    if (coin) coin->Object().Destroy();
  }
}
