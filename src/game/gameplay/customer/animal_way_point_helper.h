#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/gameplay/customer/animal_lean_position.h"
#include "game/gameplay/customer/animal_type.h"

class Collider;

/// The places that a customer walks between, which lie below this object. The shop level has one.
class AnimalWayPointHelper : public Component {
 public:
  static void Describe(Type<AnimalWayPointHelper>& type);

  /// Moves all the places to the depth that suits this kind.
  static void SetPosition(AnimalType type);

  static const SceneObject& GetAnimalInitPosition() { return *instance->animalInitPosition; }
  /// The origin for a sight that has no window.
  static Vec3 GetWindowPosition(int sightId);
  static Vec3 GetNearPurchaseWindowPosition() { return instance->nearPurchaseWindowPosition->Position(); }
  static Vec3 GetPurchaseWindowPosition() { return instance->purchaseWindowPosition->Position(); }
  static Vec3 GetAnimalLeavePosition() { return instance->animalLeavePosition->Position(); }
  static Collider* GetEyeFollowPanel() { return instance->eyeFollowCollider; }

  /// Where the customer must lean to see past the balls.
  static AnimalLeanPosition CheckLeanPosition();

 private:
  void Awake() override { BecomeInstance(instance); }
  void CheckPoints() const;

  bool CenterCovered() const { return Covered(*leanChecker[0]); }
  bool LeftCovered() const { return Covered(*leanChecker[1]); }
  bool RightCovered() const { return Covered(*leanChecker[2]); }
  static bool Covered(const SceneObject& point);

  static inline Ref<AnimalWayPointHelper> instance;

  std::vector<float> zValues;  // by `AnimalType`
  Ref<SceneObject> animalInitPosition;
  std::vector<Ref<SceneObject>> windowPositions;  // by sight
  Ref<SceneObject> nearPurchaseWindowPosition;
  Ref<SceneObject> purchaseWindowPosition;
  Ref<SceneObject> animalLeavePosition;
  Ref<Collider> eyeFollowCollider;
  std::vector<Ref<SceneObject>> leanChecker;  // centre, left and right, in the ice cream's world
};
