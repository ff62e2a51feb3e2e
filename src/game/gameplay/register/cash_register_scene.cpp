#include "game/gameplay/register/cash_register_scene.h"

#include <utility>

#include "game/gameplay/customer/icecream_animal.h"
#include "game/gameplay/customer/icecream_animal_manager.h"
#include "game/gameplay/register/cash_register.h"
#include "game/gameplay/register/cashes.h"
#include "game/gameplay/shop/camera_drag.h"
#include "game/shell/save/icecream_save_data_manager.h"
#include "game/shell/steps/scene_step_manager.h"

void CashRegisterScene::Describe(Type<CashRegisterScene>& type) {
  type.Base<ShopScene>().Field("cameraDrag", &CashRegisterScene::cameraDrag);
}

void CashRegisterScene::InitializeScene() {
  cashes = GetInChildren<Cashes>();
  cashRegister = GetInChildren<CashRegister>();
  cashRegister->Initialize();
  IcecreamAnimalManager::AnimalInstance()->MoveToPurchaseWindow();
}

void CashRegisterScene::StartScene() {
  IcecreamAnimalManager::AnimalInstance()->TryMoveToNearPruchaseWindowPosition();
}

void CashRegisterScene::OnAnimalPay() {
  cashes->GetPriceAndInitializeCash();
  cashRegister->OpenDrawer();
  cashRegister->OnRegisterGetMoney.Subscribe(this, &CashRegisterScene::OnRegisterGetMoney);
}

void CashRegisterScene::RestartIcecreamFlow() {
  cameraDrag->MoveCameraDirectly(0);
  IcecreamAnimalManager::DestroyAnimalInstance();
  SceneStepManager::GoToScene(SceneType::MakeIcecreamScene, 2);
}

void CashRegisterScene::OnRegisterGetMoney() {
  cashRegister->OnRegisterGetMoney.Unsubscribe(this, &CashRegisterScene::OnRegisterGetMoney);
  SaveData();
  IcecreamAnimalManager::AnimalInstance()->Leave();
}

void CashRegisterScene::SaveData() {
  IcecreamSaveDataManager::AddMoney(std::exchange(IcecreamSaveDataManager::currentIcecreamPrice, 0));
  IcecreamSaveDataManager::Save();
}
