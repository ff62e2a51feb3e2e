#pragma once

#include "engine/scene/component.h"
#include "game/gameplay/customer/animal_data.h"

/// A customer's wardrobe. Each has one outfit, which is part of its model.
class IcecreamAnimalClothHelper : public Component {
 public:
  AnimalClothData RandomlyChooseCloth() const { return {}; }
  void RefreshCloth(const AnimalClothData& /*data*/) {}
};
