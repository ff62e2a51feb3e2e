/*
 * Answers which kinds the level's debug object asks for, from the instance that `Awake`
 * registered. A request for the giraffe becomes `None`, with an error logged at each query.
 */
#include "game/gameplay/customer/test_animal_helper.h"

#include "engine/core/log.h"

namespace {

AnimalType Available(AnimalType type) {
  if (type != AnimalType::Giraffe) return type;
  Log::Error("TestAnimalHelper: Giraffe is removed from game!");
  return AnimalType::None;
}

}  // namespace

void TestAnimalHelper::Describe(Type<TestAnimalHelper>& type) {
  type.Field("testType", &TestAnimalHelper::testType)
      .Field("backGroundTestType", &TestAnimalHelper::backGroundTestType);
}

AnimalType TestAnimalHelper::TestType() {
  return instance ? Available(instance->testType) : AnimalType::None;
}

AnimalType TestAnimalHelper::BackGroundTestType() {
  return instance ? Available(instance->backGroundTestType) : AnimalType::None;
}
