/*
 * Makes, remembers and removes the single customer. `Initialize` takes the kind from the
 * remembered record or draws one, spawns its prefab at the start way point and records kind and
 * clothes again, so a later call brings back the same customer. `DestroyAnimalInstance` clears
 * that record, and the next call draws afresh.
 */
#include "game/gameplay/customer/icecream_animal_manager.h"

#include <vector>

#include "engine/core/random.h"
#include "engine/scene/template.h"
#include "game/gameplay/customer/animal_way_point_helper.h"
#include "game/gameplay/customer/icecream_animal.h"
#include "game/shell/loader/custom_loader.h"
#include "game/shell/scenery/back_ground_object_generator.h"

AnimalType IcecreamAnimalManager::CurrentType() {
  return animalInstance ? animalInstance->Type() : AnimalType::None;
}

IcecreamAnimal& IcecreamAnimalManager::Initialize() {
  const AnimalType type = animalData ? animalData->type : GetRandomAnimalType();
  AnimalWayPointHelper::SetPosition(type);
  const SceneObject& start = AnimalWayPointHelper::GetAnimalInitPosition();
  const auto source = Resources::Require<Template>(fmt::format("prefab/animal/{}", EnumName(type)));
  animalInstance =
      source->Instantiate({.position = start.Position(), .rotation = start.Rotation()}).Get<IcecreamAnimal>();
  if (!animalInstance) throw ContentError("\"{}\" needs an IcecreamAnimal", source->Name());

  IcecreamAnimal& animal = *animalInstance;
  animal.Initialize(animalData);
  // Recorded only after `Initialize`, which may have chosen the clothes itself.
  animalData = AnimalData{animal.Type(), animal.ClothData()};
  animal.SetTargetLeanPosition(leanPosition);
  CustomLoader::OnStartLoadSequence.Subscribe(&animal, &IcecreamAnimal::DisableEyeFollow);
  return animal;
}

void IcecreamAnimalManager::DestroyAnimalInstance() {
  // Without a customer the record and the lean stay as they are.
  if (!animalInstance) return;
  previousAnimalType = animalInstance->Type();
  animalData.reset();
  leanPosition = AnimalLeanPosition::Normal;
  animalInstance->Object().DestroyNow();
  Resources::UnloadUnused();
}

AnimalType IcecreamAnimalManager::GetRandomAnimalType() {
  std::vector kinds(kEnumValues<AnimalType>.begin(), kEnumValues<AnimalType>.end());
  // The barred values may coincide, and erasing one that is already gone does nothing. Until a
  // first customer has been removed, `previousAnimalType` is `None` and bars nothing further.
  for (const AnimalType barred : {AnimalType::None, AnimalType::Giraffe, previousAnimalType,
                                  BackGroundObjectGenerator::BackGroundAnimalType()}) {
    std::erase(kinds, barred);
  }
  return Random::Pick(kinds);
}
