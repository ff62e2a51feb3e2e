#pragma once

#include "engine/physics/solver.h"
#include "engine/scene/component.h"

class ColliderBase;
class Simulation;

enum class ContactPhase { Enter, Stay, Exit };

/// A contact as one of its two colliders sees it.
struct ContactReport {
  ContactPhase phase = ContactPhase::Enter;
  bool isTrigger = false;
  ColliderBase* other = nullptr;
  Vec3 point{0};
  Vec3 normal{0};
  Vec3 relativeVelocity{0};
};

/// What 3D and 2D colliders share. A collider follows its object's placement and its own fields, and
/// `SetEnabled` switches it. It is part of the nearest body on its object or above; with none it is an
/// obstacle.
class ColliderBase : public Component {
 public:
  static void Describe(Type<ColliderBase>& type);

  /// The axis-aligned box around it, as it stands now.
  Bounds WorldBounds() const { return Place().WorldBounds(); }

  /// A trigger stops nothing. It reports what overlaps it, provided that one of the two has a body.
  bool isTrigger = false;
  /// Two surfaces rub with the geometric mean of their frictions and bounce as the bouncier one does (0 to
  /// 1).
  float friction = 0.5F;
  float bounciness = 0;
  /// A solid contact is reported when either collider asks for it. A crowd saves much time by not asking.
  bool reportsCollisions = true;

 protected:
  explicit ColliderBase(Simulation& simulation) : simulation(simulation) {}

  virtual PlacedShape Place() const = 0;

 private:
  friend class ContactTracker;
  friend class Simulation;

  void OnEnable() override;
  void OnDisable() override;

  /// Hands a contact to the listeners on `object`.
  virtual void Report(const ContactReport& contact, SceneObject& object) = 0;

  static inline ColliderId made = 0;

  Simulation& simulation;
  const ColliderId id = made++;
};
