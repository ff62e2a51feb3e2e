#pragma once

#include "engine/core/enum_names.h"
#include "engine/physics/rigidbody_base.h"

/// Neither a kinematic nor a static body is moved by physics. A static one also counts as no body to
/// triggers.
BOOST_DEFINE_ENUM_CLASS(BodyType, Dynamic, Kinematic, Static)

/// A 2D body, made of the 2D colliders on its object and below it. It moves in x and y and turns about z; the
/// object's z stays as it is.
class Rigidbody2D : public RigidbodyBase {
 public:
  static void Describe(Type<Rigidbody2D>& type);

  Rigidbody2D();

  Vec2 Velocity() const { return motion.velocity; }
  void SetVelocity(Vec2 value) { motion.velocity = Vec3(value, 0); }

  void AddForce(Vec2 amount, ForceMode mode = ForceMode::Force) { Push(Vec3(amount, 0), mode); }

  BodyType bodyType = BodyType::Dynamic;
  float gravityScale = 1;
  bool freezeRotation = false;

 private:
  Role CurrentRole() const override;
  Dynamics CurrentDynamics() const override;
  Pose ReadPose() const override;
  void WritePose(const Pose& pose) override;
};
