/*
 * Ties a 3D body to its physics world and its object: the fields become the Dynamics that the
 * simulation compares at each step, and the object's position and rotation are passed both ways
 * unchanged.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/physics.h"

namespace {

// Turns frozen flags into the solver's factors, 1 for free and 0 for frozen: "x" gives (0, 1, 1).
Vec3 FreeOf(Axes frozen) { return {!frozen.x, !frozen.y, !frozen.z}; }

}  // namespace

Axes Axes::Read(const Data& data) {
  const auto letters = data.As<std::string>();
  // An empty string passes and names no axis; order and repeats make no difference.
  if (letters.find_first_not_of("xyz") != std::string::npos) {
    throw ContentError("\"{}\" may hold only the letters x, y and z", letters);
  }
  const auto has = [&](char letter) { return letters.find(letter) != std::string::npos; };
  return {has('x'), has('y'), has('z')};
}

void Rigidbody::Describe(Type<Rigidbody>& type) {
  type.Base<RigidbodyBase>()
      .Field("useGravity", &Rigidbody::useGravity)
      .Field("isKinematic", &Rigidbody::isKinematic)
      .Field("freezePosition", &Rigidbody::freezePosition)
      .Field("freezeRotation", &Rigidbody::freezeRotation)
      .Property("velocity", &Rigidbody::Velocity, &Rigidbody::SetVelocity);
}

Rigidbody::Rigidbody() : RigidbodyBase(Physics::World()) {}

Dynamics Rigidbody::CurrentDynamics() const {
  return {mass, useGravity ? 1.F : 0.F, drag, angularDrag, FreeOf(freezePosition), FreeOf(freezeRotation)};
}

Pose Rigidbody::ReadPose() const { return {Object().Position(), Object().Rotation()}; }

void Rigidbody::WritePose(const Pose& pose) {
  Object().SetPosition(pose.position);
  Object().SetRotation(pose.rotation);
}
