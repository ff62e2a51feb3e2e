#pragma once

#include "engine/physics/solver.h"
#include "engine/scene/component.h"

class Simulation;

enum class ForceMode {
  Force,           // acts for the length of the next physics step
  VelocityChange,  // at once, whatever the mass
};

/// What 3D and 2D bodies share. A dynamic body moves its object; moving the object by hand puts the body
/// there. Any other body goes only where its object is put, and loses its velocity at the next step.
class RigidbodyBase : public Component {
 public:
  static void Describe(Type<RigidbodyBase>& type);

  /// A body that has come to rest sleeps until something near it or about it changes.
  bool IsSleeping() const { return sleeping; }
  void WakeUp() { sleeping = false; }

  float mass = 1;
  /// How fast moving and turning die away: by about this share in a second.
  float drag = 0;
  float angularDrag = 0.05F;

 protected:
  enum class Role { Dynamic, Kinematic, Static };

  explicit RigidbodyBase(Simulation& simulation) : simulation(simulation) {}

  void Push(Vec3 amount, ForceMode mode);

  Motion motion;
  /// For the next step.
  Vec3 force{0};
  Vec3 torque{0};

 private:
  friend class Simulation;

  void OnEnable() override;
  void OnDisable() override;

  virtual Role CurrentRole() const = 0;
  virtual Dynamics CurrentDynamics() const = 0;
  virtual Pose ReadPose() const = 0;
  virtual void WritePose(const Pose& pose) = 0;

  Simulation& simulation;
  bool sleeping = false;
};
