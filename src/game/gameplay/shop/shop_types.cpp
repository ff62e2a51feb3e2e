/*
 * Registers the shop's component classes under text names, in one function. It has to run before a
 * level that uses one of these names is loaded.
 */
#include "game/gameplay/shop/shop_types.h"

#include "engine/scene/component_types.h"
#include "game/gameplay/shop/burp_helper.h"
#include "game/gameplay/shop/camera_drag.h"
#include "game/gameplay/shop/camera_drag_block.h"
#include "game/gameplay/shop/camera_drag_checker.h"
#include "game/gameplay/shop/confetti.h"
#include "game/gameplay/shop/eat_icecream_scene.h"
#include "game/gameplay/shop/icecream_animation_helper.h"
#include "game/gameplay/shop/icecream_container.h"
#include "game/gameplay/shop/icecream_container_info_panel.h"
#include "game/gameplay/shop/icecream_container_manager.h"
#include "game/gameplay/shop/icecream_scene.h"
#include "game/gameplay/shop/make_icecream_scene.h"
#include "game/gameplay/shop/performence_test_helper.h"
#include "game/gameplay/shop/purchase_scene.h"
#include "game/gameplay/shop/shadow_rotation_helper.h"
#include "game/gameplay/shop/shadow_scale_helper.h"
#include "game/gameplay/shop/shop_done_button_hint_helper.h"

// The strings are what levels refer to, so they have to match the level data. A class can be
// renamed in code while its string stays, but a changed string breaks the levels that use the old
// one. A new shop component needs its header above and a line here.
void RegisterShopTypes() {
  ComponentTypes::Add<BurpHelper>("BurpHelper");
  // BurpSplash has no header of its own among the includes, and neither has MakeIcecreamSight
  // below; both come in with the headers of other components.
  ComponentTypes::Add<BurpSplash>("BurpSplash");
  ComponentTypes::Add<CameraDrag>("CameraDrag");
  ComponentTypes::Add<CameraDragBlock>("CameraDragBlock");
  ComponentTypes::Add<CameraDragChecker>("CameraDragChecker");
  ComponentTypes::Add<Confetti>("Confetti");
  ComponentTypes::Add<EatIcecreamScene>("EatIcecreamScene");
  ComponentTypes::Add<IcecreamAnimationHelper>("IcecreamAnimationHelper");
  ComponentTypes::Add<IcecreamContainer>("IcecreamContainer");
  ComponentTypes::Add<IcecreamContainerInfoPanel>("IcecreamContainerInfoPanel");
  ComponentTypes::Add<IcecreamContainerManager>("IcecreamContainerManager");
  ComponentTypes::Add<IcecreamScene>("IcecreamScene");
  ComponentTypes::Add<MakeIcecreamScene>("MakeIcecreamScene");
  ComponentTypes::Add<MakeIcecreamSight>("MakeIcecreamSight");
  // The unusual spelling is part of the registered name and has to be kept on both sides.
  ComponentTypes::Add<PerformenceTestHelper>("PerformenceTestHelper");
  ComponentTypes::Add<PurchaseScene>("PurchaseScene");
  ComponentTypes::Add<ShadowRotationHelper>("ShadowRotationHelper");
  ComponentTypes::Add<ShadowScaleHelper>("ShadowScaleHelper");
  ComponentTypes::Add<ShopDoneButtonHintHelper>("ShopDoneButtonHintHelper");
}
