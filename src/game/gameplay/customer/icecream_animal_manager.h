#pragma once

#include <optional>

#include "engine/core/ref.h"
#include "game/gameplay/customer/animal_data.h"
#include "game/gameplay/customer/animal_lean_position.h"

class IcecreamAnimal;

/// Keeps the one customer. Its kind and its lean outlive the level, until it has paid and left.
class IcecreamAnimalManager {
 public:
  static IcecreamAnimal* AnimalInstance() { return animalInstance; }
  /// `None` without a customer.
  static AnimalType CurrentType();

  /// Makes the customer at the start way point: the remembered one, or else a new kind.
  static IcecreamAnimal& Initialize();
  static void DestroyAnimalInstance();

  static inline AnimalLeanPosition leanPosition = AnimalLeanPosition::Normal;

 private:
  /// Neither the last customer's kind nor that of the walker on the promenade.
  static AnimalType GetRandomAnimalType();

  static inline Ref<IcecreamAnimal> animalInstance;
  static inline std::optional<AnimalData> animalData;
  static inline AnimalType previousAnimalType = AnimalType::None;
};
