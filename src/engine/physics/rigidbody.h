#pragma once

#include <string>

#include "engine/physics/rigidbody_base.h"

/// Some of the world's axes. Content files write their letters: "xz".
struct Axes {
  static Axes Read(const Data& data);

  bool x = false, y = false, z = false;
};

/// A 3D body, made of the colliders on its object and below it.
class Rigidbody : public RigidbodyBase {
 public:
  static void Describe(Type<Rigidbody>& type);

  Rigidbody();

  Vec3 Velocity() const { return motion.velocity; }
  void SetVelocity(Vec3 value) { motion.velocity = value; }
  /// Radians a second about each world axis.
  Vec3 AngularVelocity() const { return motion.angularVelocity; }
  void SetAngularVelocity(Vec3 value) { motion.angularVelocity = value; }

  void AddForce(Vec3 amount, ForceMode mode = ForceMode::Force) { Push(amount, mode); }
  /// Acts for the length of the next physics step.
  void AddTorque(Vec3 amount) { torque += amount; }

  bool useGravity = true;
  bool isKinematic = false;
  Axes freezePosition;
  Axes freezeRotation;

 private:
  Role CurrentRole() const override { return isKinematic ? Role::Kinematic : Role::Dynamic; }
  Dynamics CurrentDynamics() const override;
  Pose ReadPose() const override;
  void WritePose(const Pose& pose) override;
};
