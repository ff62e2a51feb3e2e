#pragma once

#include "engine/scene/component.h"

/// Varies what an animal does, by drawing its animator's parameter "random" anew every second.
class IntroAnimal : public Component {
 public:
  static void Describe(Type<IntroAnimal>& type);

 private:
  void Start() override;
  void ChangeAnimationRandomly();
};
