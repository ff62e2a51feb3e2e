#include "game/gameplay/register/till_types.h"

#include "engine/scene/component_types.h"
#include "game/gameplay/register/cash_coin.h"
#include "game/gameplay/register/cash_register.h"
#include "game/gameplay/register/cash_register_scene.h"
#include "game/gameplay/register/cashes.h"

void RegisterTillTypes() {
  ComponentTypes::Add<CashCoin>("CashCoin");
  ComponentTypes::Add<Cashes>("Cashes");
  ComponentTypes::Add<CashRegister>("CashRegister");
  ComponentTypes::Add<CashRegisterScene>("CashRegisterScene");
}
