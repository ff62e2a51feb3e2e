#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/shell/save/save_data.h"

class Renderer;

/// Shows what is left in a tub.
class IcecreamAnimationHelper : public Component {
 public:
  static void Describe(Type<IcecreamAnimationHelper>& type);

  void SetTaste(const IcecreamContainerData& data);
  static void SetTextureForRenderer(Renderer& tasteRenderer, const IcecreamContainerData& data);
  /// An amount that has no model shows nothing.
  void SetAmount(int amount);

 private:
  std::vector<Ref<SceneObject>> models;  // for one ball left, two, and so on
};
