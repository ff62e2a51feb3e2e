#pragma once

#include "game/gameplay/customer/animal_type.h"

struct AnimalClothData {
  int clothId = 0;
  int hatId = 0;
};

/// What a customer is made again from when the shop returns.
struct AnimalData {
  AnimalType type = AnimalType::None;
  AnimalClothData clothData;
};
