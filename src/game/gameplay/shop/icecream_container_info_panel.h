#pragma once

#include "engine/scene/component.h"

class ParticleSystem;
class Renderer;

/// A tub's signs: the plus of an empty one, and the sparkle of one just refilled.
class IcecreamContainerInfoPanel : public Component {
 public:
  static void Describe(Type<IcecreamContainerInfoPanel>& type);

  void ShowAmount(int amount);
  void ShowHint();

 private:
  void Awake() override;

  Ref<Renderer> plusRenderer;  // optional
  Ref<ParticleSystem> hint;
};
