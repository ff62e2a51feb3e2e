/*
 * Gives other code the scene object that marks a customer's mouth, as bound through `Describe`.
 */
#pragma once

#include "engine/scene/component.h"

/// Places on a customer's body.
class IcecreamAnimalPointHelper : public Component {
 public:
  static void Describe(Type<IcecreamAnimalPointHelper>& type) {
    type.Field("mouth", &IcecreamAnimalPointHelper::mouth);
  }

  SceneObject* Mouth() const { return mouth; }

 private:
  Ref<SceneObject> mouth;
};
