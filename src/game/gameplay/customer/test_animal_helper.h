#pragma once

#include "engine/scene/component.h"
#include "game/gameplay/customer/animal_type.h"

/// For debugging: the kinds of customer and walker that a level asks for, `None` without one. The game
/// chooses its customers and walkers without asking it.
class TestAnimalHelper : public Component {
 public:
  static void Describe(Type<TestAnimalHelper>& type);

  static AnimalType TestType();
  static AnimalType BackGroundTestType();

 private:
  void Awake() override { instance = this; }

  static inline Ref<TestAnimalHelper> instance;

  AnimalType testType = AnimalType::None;
  AnimalType backGroundTestType = AnimalType::None;
};
