/*
 * Fits a 2D body into the interface it shares with 3D bodies. Poses go to the simulation
 * flattened, and come back as a change to the object, which keeps its z and its tilt.
 */
#include "engine/physics/rigidbody_2d.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/physics/physics_2d.h"

void Rigidbody2D::Describe(Type<Rigidbody2D>& type) {
  type.Base<RigidbodyBase>()
      .Field("bodyType", &Rigidbody2D::bodyType)
      .Field("gravityScale", &Rigidbody2D::gravityScale)
      .Field("freezeRotation", &Rigidbody2D::freezeRotation)
      .Property("velocity", &Rigidbody2D::Velocity, &Rigidbody2D::SetVelocity);
}

Rigidbody2D::Rigidbody2D() : RigidbodyBase(Physics2D::World()) {}

RigidbodyBase::Role Rigidbody2D::CurrentRole() const {
  if (bodyType == BodyType::Dynamic) return Role::Dynamic;
  return bodyType == BodyType::Kinematic ? Role::Kinematic : Role::Static;
}

Dynamics Rigidbody2D::CurrentDynamics() const {
  // Locks z and the turns about x and y; freezeRotation locks the last turn too.
  return {mass, gravityScale, drag, angularDrag, Vec3(1, 1, 0), Vec3(0, 0, !freezeRotation)};
}

Pose Rigidbody2D::ReadPose() const { return Pose{Object().Position(), Object().Rotation()}.Flattened(); }

void Rigidbody2D::WritePose(const Pose& pose) {
  // Only the turn about z is added, so an object that faces the camera goes on facing it.
  const Quat turn = pose.rotation * Inverse(ReadPose().rotation);
  Object().SetPosition(Vec3(Vec2(pose.position), Object().Position().z));
  // With the solver at 30 degrees and the object at 20, turn is 10. Normalizing keeps rounding
  // from building up over many writes.
  if (!freezeRotation) Object().SetRotation(glm::normalize(turn * Object().Rotation()));
}
