#pragma once

#include "game/gameplay/shop/shop_scene.h"

class CameraDrag;
class Cashes;
class CashRegister;

/// The step in which the customer pays. The coins and the till stand below its object.
class CashRegisterScene : public ShopScene {
 public:
  static void Describe(Type<CashRegisterScene>& type);

  void InitializeScene() override;
  void StartScene() override;

  /// The customer puts its coins down.
  void OnAnimalPay();
  /// The customer has walked out: on to the next one.
  void RestartIcecreamFlow();

 private:
  void OnRegisterGetMoney();
  static void SaveData();

  Ref<CameraDrag> cameraDrag;
  Ref<Cashes> cashes;
  Ref<CashRegister> cashRegister;
};
