#pragma once

#include "engine/scene/component.h"

class IcecreamAnimal;
class ParticleSystem;

/// The particles at a chewing customer's mouth.
class AnimalEffectHelper : public Component {
 public:
  static void Describe(Type<AnimalEffectHelper>& type);

  void Initialize(const IcecreamAnimal& animal);
  void ShowEatEffect();

 private:
  Ref<ParticleSystem> eatEffect;
};
