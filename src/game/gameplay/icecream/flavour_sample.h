#pragma once

#include "engine/scene/component.h"
#include "game/shell/save/save_data.h"

class Renderer;

/// Shows a flavour that a level spells out, for ice cream that comes from no tub of the shop.
class FlavourSample : public Component {
 public:
  static void Describe(Type<FlavourSample>& type);

 private:
  void Start() override;

  IcecreamContainerData flavour;
  // Either may be absent.
  Ref<Renderer> scoop;
  Ref<Renderer> tubFill;
};
