#include "game/game_types.h"

#include "game/gameplay/icecream/icecream_types.h"
#include "game/gameplay/kitchen/kitchen_types.h"
#include "game/shell/scenery/scenery_types.h"
#include "game/shell/shell_types.h"
#include "game/shell/sound/sound_types.h"

void RegisterGameTypes() {
  RegisterIcecreamTypes();
  RegisterKitchenTypes();
  RegisterSceneryTypes();
  RegisterShellTypes();
  RegisterSoundTypes();
}
