/*
 * Gathers the registration functions of the game's folders into one call, so that start-up code
 * needs to know only `RegisterGameTypes`. A new folder with components of its own needs its header
 * and its call added here.
 */
#include "game/game_types.h"

#include "game/gameplay/customer/customer_types.h"
#include "game/gameplay/icecream/icecream_types.h"
#include "game/gameplay/kitchen/kitchen_types.h"
#include "game/gameplay/register/till_types.h"
#include "game/gameplay/shop/shop_types.h"
#include "game/gameplay/toppings/topping_types.h"
#include "game/shell/scenery/scenery_types.h"
#include "game/shell/shell_types.h"
#include "game/shell/sound/sound_types.h"

void RegisterGameTypes() {
  RegisterCustomerTypes();
  RegisterIcecreamTypes();
  RegisterKitchenTypes();
  RegisterSceneryTypes();
  RegisterShellTypes();
  RegisterShopTypes();
  RegisterSoundTypes();
  RegisterTillTypes();
  RegisterToppingTypes();
}
