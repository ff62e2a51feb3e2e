#pragma once

#include "engine/scene/component.h"

/// Passes two ice creams into the mascot's hands and on to the animals', in time with their animations.
class IntroIcecreamController : public Component {
 public:
  static void Describe(Type<IntroIcecreamController>& type);

 private:
  void Start() override;
  void AttachToTumboHand();
  void AttachToAnimalHand();

  // Seconds from the start.
  float tumboTakeIcecreamTime = 0;
  float TumboGiveIcecreamTime = 0;

  Ref<SceneObject> icecreamForPig;
  Ref<SceneObject> icecreamForHippo;
  Ref<SceneObject> tumboLeftHand;
  Ref<SceneObject> tumboRightHand;
  Ref<SceneObject> pigHand;
  Ref<SceneObject> hippoHand;
};
