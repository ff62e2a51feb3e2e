#include "game/gameplay/icecream/icecream_types.h"

#include "engine/scene/component_types.h"
#include "game/gameplay/icecream/bake_texture_helper.h"
#include "game/gameplay/icecream/flavour_sample.h"

void RegisterIcecreamTypes() {
  ComponentTypes::Add<BakeTextureHelper>("BakeTextureHelper");
  ComponentTypes::Add<FlavourSample>("FlavourSample");
}
