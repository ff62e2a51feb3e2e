/*
 * Enters the customer's component classes in `ComponentTypes`, each under a string equal to its
 * class name. `IcecreamAnimal` looks up several of these helpers by class among its children, so
 * it relies on a level having placed them there. `AnimalAnimationController` and `AnimalVoice`
 * have no entry because they are not components: the customer makes them itself in `Initialize`. A
 * new customer component needs its header and a line here.
 */
#include "game/gameplay/customer/customer_types.h"

#include "engine/scene/component_types.h"
#include "game/gameplay/customer/animal_effect_helper.h"
#include "game/gameplay/customer/animal_head_move_checker.h"
#include "game/gameplay/customer/animal_head_move_helper.h"
#include "game/gameplay/customer/animal_way_point_helper.h"
#include "game/gameplay/customer/animation_event_receiver.h"
#include "game/gameplay/customer/face_texture_helper.h"
#include "game/gameplay/customer/icecream_animal.h"
#include "game/gameplay/customer/icecream_animal_cloth_helper.h"
#include "game/gameplay/customer/icecream_animal_point_helper.h"
#include "game/gameplay/customer/test_animal_helper.h"

void RegisterCustomerTypes() {
  ComponentTypes::Add<AnimalEffectHelper>("AnimalEffectHelper");
  ComponentTypes::Add<AnimalHeadMoveChecker>("AnimalHeadMoveChecker");
  ComponentTypes::Add<AnimalHeadMoveHelper>("AnimalHeadMoveHelper");
  ComponentTypes::Add<AnimalWayPointHelper>("AnimalWayPointHelper");
  ComponentTypes::Add<AnimationEventReceiver>("AnimationEventReceiver");
  ComponentTypes::Add<FaceTextureHelper>("FaceTextureHelper");
  ComponentTypes::Add<IcecreamAnimal>("IcecreamAnimal");
  ComponentTypes::Add<IcecreamAnimalClothHelper>("IcecreamAnimalClothHelper");
  ComponentTypes::Add<IcecreamAnimalPointHelper>("IcecreamAnimalPointHelper");
  ComponentTypes::Add<TestAnimalHelper>("TestAnimalHelper");
}
