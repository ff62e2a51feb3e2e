/*
 * Enters the kitchen's component classes in the engine's `ComponentTypes` table, each under a text
 * name. It is one flat run of calls that keeps no state of its own, and it has to run before a
 * kitchen type is looked up by name. The headers are included because the classes themselves are
 * the template arguments.
 */
#include "game/gameplay/kitchen/kitchen_types.h"

#include "engine/scene/component_types.h"
#include "game/gameplay/kitchen/blender/blender.h"
#include "game/gameplay/kitchen/blender/blender_blade.h"
#include "game/gameplay/kitchen/blender/blender_button.h"
#include "game/gameplay/kitchen/blender/blender_camera.h"
#include "game/gameplay/kitchen/blender/blender_lid.h"
#include "game/gameplay/kitchen/blender/blender_shake_controller.h"
#include "game/gameplay/kitchen/blender/blender_splash.h"
#include "game/gameplay/kitchen/blender/blender_vortex.h"
#include "game/gameplay/kitchen/gadgets/kitchen_container_movement_controller.h"
#include "game/gameplay/kitchen/gadgets/kitchen_money_number.h"
#include "game/gameplay/kitchen/gadgets/kitchen_money_panel.h"
#include "game/gameplay/kitchen/gadgets/kitchen_taste_progress_helper.h"
#include "game/gameplay/kitchen/ingredients/add_on_stuff.h"
#include "game/gameplay/kitchen/ingredients/add_on_stuff_box.h"
#include "game/gameplay/kitchen/ingredients/mms_change_texture.h"
#include "game/gameplay/kitchen/ingredients/new_taste.h"
#include "game/gameplay/kitchen/ingredients/original_taste.h"
#include "game/gameplay/kitchen/ingredients/original_taste_container.h"
#include "game/gameplay/kitchen/ingredients/piece_in_blender.h"
#include "game/gameplay/kitchen/ingredients/stuff_in_blender.h"
#include "game/gameplay/kitchen/ingredients/taste_container_manager.h"
#include "game/gameplay/kitchen/pages/kitchen_container.h"
#include "game/gameplay/kitchen/pages/kitchen_page_helper.h"
#include "game/gameplay/kitchen/pages/swap_page_checker.h"
#include "game/gameplay/kitchen/pages/swap_page_drag_checker.h"
#include "game/gameplay/kitchen/steps/bake_texture_scene.h"
#include "game/gameplay/kitchen/steps/kitchen_scene.h"
#include "game/gameplay/kitchen/steps/show_new_taste_back_ground.h"
#include "game/gameplay/kitchen/steps/show_new_taste_scene.h"

// The compiler does not tie a string to its class: renaming a class leaves the old text name in
// place, and a misspelt string still builds. The strings are spelled exactly like their classes
// and stand in alphabetical order, which makes a gap easy to spot. A new kitchen component needs
// its header above and a line here.
void RegisterKitchenTypes() {
  ComponentTypes::Add<AddOnStuff>("AddOnStuff");
  ComponentTypes::Add<AddOnStuffBox>("AddOnStuffBox");
  ComponentTypes::Add<BakeTextureScene>("BakeTextureScene");
  ComponentTypes::Add<Blender>("Blender");
  ComponentTypes::Add<BlenderBlade>("BlenderBlade");
  ComponentTypes::Add<BlenderButton>("BlenderButton");
  ComponentTypes::Add<BlenderCamera>("BlenderCamera");
  ComponentTypes::Add<BlenderLid>("BlenderLid");
  ComponentTypes::Add<BlenderShakeController>("BlenderShakeController");
  ComponentTypes::Add<BlenderSplash>("BlenderSplash");
  ComponentTypes::Add<BlenderVortex>("BlenderVortex");
  ComponentTypes::Add<KitchenContainer>("KitchenContainer");
  ComponentTypes::Add<KitchenContainerMovementController>("KitchenContainerMovementController");
  ComponentTypes::Add<KitchenMoneyNumber>("KitchenMoneyNumber");
  ComponentTypes::Add<KitchenMoneyPanel>("KitchenMoneyPanel");
  ComponentTypes::Add<KitchenPageHelper>("KitchenPageHelper");
  ComponentTypes::Add<KitchenScene>("KitchenScene");
  ComponentTypes::Add<KitchenTasteProgressHelper>("KitchenTasteProgressHelper");
  ComponentTypes::Add<MMsChangeTexture>("MMsChangeTexture");
  ComponentTypes::Add<NewTaste>("NewTaste");
  ComponentTypes::Add<OriginalTaste>("OriginalTaste");
  // Its base, `IngredientHolder`, has no line in this list. The base's described members come in
  // through `type.Base<IngredientHolder>()` in the class's own `Describe`, as those of `GameScene`
  // do for `BakeTextureScene` and `KitchenScene`.
  ComponentTypes::Add<OriginalTasteContainer>("OriginalTasteContainer");
  ComponentTypes::Add<OriginalTasteSoundHelper>("OriginalTasteSoundHelper");
  // This class declares no `Describe`, as it has no fields to fill in, but it is still entered by
  // name. The same holds for `SwapPageTouchPanel` and `SwapPageTrigger`.
  ComponentTypes::Add<PieceInBlender>("PieceInBlender");
  ComponentTypes::Add<ShowNewTasteBackGround>("ShowNewTasteBackGround");
  ComponentTypes::Add<ShowNewTasteScene>("ShowNewTasteScene");
  ComponentTypes::Add<StuffInBlender>("StuffInBlender");
  ComponentTypes::Add<SwapPageChecker>("SwapPageChecker");
  ComponentTypes::Add<SwapPageDragChecker>("SwapPageDragChecker");
  // Declared beside `SwapPageDragChecker`, as `SwapPageTrigger` is beside `SwapPageChecker`, so
  // neither has a header of its own above.
  ComponentTypes::Add<SwapPageTouchPanel>("SwapPageTouchPanel");
  ComponentTypes::Add<SwapPageTrigger>("SwapPageTrigger");
  ComponentTypes::Add<TasteContainerManager>("TasteContainerManager");
}
