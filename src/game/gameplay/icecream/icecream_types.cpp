/*
 * Ties the ice cream's component classes to the strings that levels and templates use for them,
 * through one function that hands each class and its string to `ComponentTypes`.
 */
#include "game/gameplay/icecream/icecream_types.h"

#include "engine/scene/component_types.h"
#include "game/gameplay/icecream/bake_texture_helper.h"
#include "game/gameplay/icecream/flavour_sample.h"
#include "game/gameplay/icecream/icecream.h"
#include "game/gameplay/icecream/icecream_ball.h"
#include "game/gameplay/icecream/icecream_ball_2d_collider.h"
#include "game/gameplay/icecream/icecream_ball_destroier.h"
#include "game/gameplay/icecream/icecream_ball_touch_receiver.h"
#include "game/gameplay/icecream/icecream_bounce_helper.h"
#include "game/gameplay/icecream/icecream_drop_guide.h"
#include "game/gameplay/icecream/icecream_helper.h"
#include "game/gameplay/icecream/icecream_physics_helper.h"
#include "game/gameplay/icecream/icecream_release_panel.h"

// Must run before the first level or template that names one of these components is read. The
// strings are what that data holds, so a class can be renamed without touching them, while a
// changed string cuts off data that still uses the old one.
void RegisterIcecreamTypes() {
  ComponentTypes::Add<BakeTextureHelper>("BakeTextureHelper");
  ComponentTypes::Add<FlavourSample>("FlavourSample");
  ComponentTypes::Add<Icecream>("Icecream");
  ComponentTypes::Add<IcecreamBall>("IcecreamBall");
  ComponentTypes::Add<IcecreamBall2DCollider>("IcecreamBall2DCollider");
  ComponentTypes::Add<IcecreamBallDestroier>("IcecreamBallDestroier");
  ComponentTypes::Add<IcecreamBallTouchReceiver>("IcecreamBallTouchReceiver");
  ComponentTypes::Add<IcecreamBounceHelper>("IcecreamBounceHelper");
  ComponentTypes::Add<IcecreamDropGuide>("IcecreamDropGuide");
  ComponentTypes::Add<IcecreamHelper>("IcecreamHelper");
  ComponentTypes::Add<IcecreamPhysicsHelper>("IcecreamPhysicsHelper");
  ComponentTypes::Add<IcecreamReleasePanel>("IcecreamReleasePanel");
}
