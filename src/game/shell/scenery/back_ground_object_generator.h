#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/gameplay/customer/animal_type.h"

/// Sends walkers, one at a time and in either direction, along the line from its object to `destination`,
/// which lies to its right. They are the templates below "prefab/backgroundobject/".
class BackGroundObjectGenerator : public Component {
 public:
  static void Describe(Type<BackGroundObjectGenerator>& type);

  /// The kind of animal now walking, which the next customer must not be; `None` between walks.
  static AnimalType BackGroundAnimalType() { return backGroundAnimalType; }

  /// Picks the next walker's template.
  std::string GetObjectName();
  /// Picks the kind now walking: neither the customer's nor the last walker's.
  AnimalType GetRandomAnimalType();
  void HandleOnBackGroundAnimalDestroy();

 private:
  void Start() override { StartRoutine(Generate()); }
  void OnDestroy() override;
  void CheckSettings() const;

  Routine Generate();
  /// Gives the seconds that the walk will take. A missing template loses its turn.
  float SendWalker();

  static inline AnimalType backGroundAnimalType = AnimalType::None;

  bool isAnimal = false;
  Ref<SceneObject> destination;
  std::vector<std::string> templateNames;  // for walkers that are not animals
  AnimalType previousAnimatype = AnimalType::None;
};
