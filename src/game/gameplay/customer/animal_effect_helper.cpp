/*
 * Hangs the chewing particles on the customer's mouth point without offset or turn, so that they
 * move with the head. The customer must have found its point helper before `Initialize` runs.
 */
#include "game/gameplay/customer/animal_effect_helper.h"

#include "engine/render/particle_system.h"
#include "game/gameplay/customer/icecream_animal.h"
#include "game/gameplay/customer/icecream_animal_point_helper.h"

void AnimalEffectHelper::Describe(Type<AnimalEffectHelper>& type) {
  type.Field("eatEffect", &AnimalEffectHelper::eatEffect);
}

void AnimalEffectHelper::Initialize(const IcecreamAnimal& animal) {
  SceneObject& effect = eatEffect->Object();
  effect.SetParent(animal.PointHelper()->Mouth());
  effect.SetLocalPosition(Vec3(0));
  effect.SetLocalRotation(kNoRotation);
}

void AnimalEffectHelper::ShowEatEffect() { eatEffect->Play(); }
