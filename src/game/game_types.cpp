#include "game/game_types.h"

#include "game/shell/scenery/scenery_types.h"

void RegisterGameTypes() { RegisterSceneryTypes(); }
