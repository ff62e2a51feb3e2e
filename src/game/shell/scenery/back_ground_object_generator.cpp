/*
 * Runs an endless routine that sends one walker, waits out its walk and a short pause, then sends
 * the next. For animals, choosing the template's name also records the chosen kind in a static
 * value, which the rest of the game can ask for. The walker's arrival event clears it and
 * remembers the kind, so that the next pick differs.
 */
#include "game/shell/scenery/back_ground_object_generator.h"

#include "engine/core/random.h"
#include "engine/scene/template.h"
#include "game/gameplay/customer/icecream_animal_manager.h"
#include "game/shell/scenery/back_ground_object.h"

namespace {

constexpr Vec3 kFacingRight{0, 90, -5};
constexpr Vec3 kFacingLeft{0, -90, 5};

}  // namespace

void BackGroundObjectGenerator::Describe(Type<BackGroundObjectGenerator>& type) {
  type.Field("isAnimal", &BackGroundObjectGenerator::isAnimal);
  type.Field("destination", &BackGroundObjectGenerator::destination);
  type.Field("templateNames", &BackGroundObjectGenerator::templateNames);
  type.Check(&BackGroundObjectGenerator::CheckSettings);
}

void BackGroundObjectGenerator::CheckSettings() const {
  if (!destination) throw ContentError("\"destination\" must be set");
  // Animal template names are built from the kind; other walkers are picked from this list, which
  // must therefore not be empty.
  if (!isAnimal && templateNames.empty())
    throw ContentError("set \"isAnimal\", or list some \"templateNames\"");
}

void BackGroundObjectGenerator::OnDestroy() {
  // A walk cut short by leaving the level must not go on barring its kind from the shop.
  if (isAnimal) backGroundAnimalType = AnimalType::None;
}

Routine BackGroundObjectGenerator::Generate() {
  co_await WaitSeconds(Random::Int(5, 14));
  while (true) {
    const float walk = SendWalker();
    // Waiting for the walk itself keeps walkers from overlapping: a walk of 12 seconds puts the
    // next one 13 to 15 seconds after this one set off.
    co_await WaitSeconds(walk + Random::Range(1, 3));
  }
}

float BackGroundObjectGenerator::SendWalker() {
  // For animals, GetObjectName has already marked the chosen kind as walking before it is known
  // whether the template exists.
  const auto source = Resources::Load<Template>("prefab/backgroundobject/" + GetObjectName());
  const bool outward = Random::Value() > 0.5F;
  const Vec3 start = outward ? Object().Position() : destination->Position();
  const Vec3 end = outward ? destination->Position() : Object().Position();
  if (!source) {
    // No walker means no arrival event, so the mark is cleared here. The kind still counts as the
    // last one, and the next turn tries another.
    if (isAnimal) HandleOnBackGroundAnimalDestroy();
    return 0;
  }

  auto* walker =
      source->Instantiate({.position = start, .rotation = Object().Rotation()}).Get<BackGroundObject>();
  if (!walker) throw ContentError("\"{}\" needs a BackGroundObject", source->Name());
  // Distance over speed: 30 units at 1.5 units a second take 20 seconds. The same figure drives
  // the tween and the wait in Generate.
  const float time = glm::distance(start, end) / walker->Speed();
  walker->Initialize(end, time, outward ? kFacingRight : kFacingLeft);
  if (isAnimal) {
    walker->OnBackGroundAnimalDestroy.Subscribe(this,
                                                &BackGroundObjectGenerator::HandleOnBackGroundAnimalDestroy);
  }
  return time;
}

std::string BackGroundObjectGenerator::GetObjectName() {
  return isAnimal ? fmt::format("BackGround{}", EnumName(GetRandomAnimalType()))
                  : Random::Pick(templateNames);
}

AnimalType BackGroundObjectGenerator::GetRandomAnimalType() {
  std::vector kinds(kEnumValues<AnimalType>.begin(), kEnumValues<AnimalType>.end());
  for (const AnimalType barred :
       {AnimalType::None, AnimalType::Giraffe, previousAnimatype, IcecreamAnimalManager::CurrentType()})
    std::erase(kinds, barred);
  backGroundAnimalType = Random::Pick(kinds);
  return backGroundAnimalType;
}

void BackGroundObjectGenerator::HandleOnBackGroundAnimalDestroy() {
  // Must come before the reset, which would otherwise leave None as the last kind.
  previousAnimatype = backGroundAnimalType;
  backGroundAnimalType = AnimalType::None;
}
