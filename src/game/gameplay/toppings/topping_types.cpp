/*
 * Enters the topping components in the engine's table of component types, each under a string
 * equal to its class name. The function is one flat list without state or conditions, so all it
 * needs is to run before a level that names one of these components is read.
 */
#include "game/gameplay/toppings/topping_types.h"

#include "engine/scene/component_types.h"
#include "game/gameplay/toppings/bottle_manager.h"
#include "game/gameplay/toppings/bottle_tilt.h"
#include "game/gameplay/toppings/decoration_box.h"
#include "game/gameplay/toppings/decoration_drop_guide.h"
#include "game/gameplay/toppings/decoration_manager.h"
#include "game/gameplay/toppings/icecream_decoration.h"
#include "game/gameplay/toppings/objects_pooler_script.h"
#include "game/gameplay/toppings/scoop_surface.h"
#include "game/gameplay/toppings/sprinkle.h"
#include "game/gameplay/toppings/sprinkle_emitter.h"
#include "game/gameplay/toppings/syrup_emitter.h"
#include "game/gameplay/toppings/syrup_meta_ball.h"
#include "game/gameplay/toppings/syrup_picture.h"

// The string, not the C++ name, is what ties a level to a class, so changing one cuts off the
// levels that use it. A new component needs its header above and a line here; the lines are in
// alphabetical order.
void RegisterToppingTypes() {
  ComponentTypes::Add<BottleTilt>("BottleTilt");
  ComponentTypes::Add<DecorationBox>("DecorationBox");
  ComponentTypes::Add<DecorationDropGuide>("DecorationDropGuide");
  ComponentTypes::Add<DecorationManager>("DecorationManager");
  ComponentTypes::Add<IcecreamDecoration>("IcecreamDecoration");
  ComponentTypes::Add<ObjectsPoolerScript>("ObjectsPoolerScript");
  ComponentTypes::Add<RecyclePlane>("RecyclePlane");
  ComponentTypes::Add<ScoopSurface>("ScoopSurface");
  ComponentTypes::Add<Sprinkle>("Sprinkle");
  ComponentTypes::Add<SprinkleBottle>("SprinkleBottle");
  ComponentTypes::Add<SprinkleBottleManager>("SprinkleBottleManager");
  ComponentTypes::Add<SprinkleEmitter>("SprinkleEmitter");
  ComponentTypes::Add<SyrupBottle>("SyrupBottle");
  ComponentTypes::Add<SyrupBottleManager>("SyrupBottleManager");
  ComponentTypes::Add<SyrupEmitter>("SyrupEmitter");
  ComponentTypes::Add<SyrupMetaBall>("SyrupMetaBall");
  ComponentTypes::Add<SyrupPicture>("SyrupPicture");
}
