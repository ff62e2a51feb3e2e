/*
 * Gathers pushes for the simulation and keeps the body in it from OnEnable to OnDisable.
 */
#include "engine/physics/rigidbody_base.h"

#include "engine/physics/simulation.h"

void RigidbodyBase::Describe(Type<RigidbodyBase>& type) {
  type.Field("mass", &RigidbodyBase::mass)
      .Field("drag", &RigidbodyBase::drag)
      .Field("angularDrag", &RigidbodyBase::angularDrag);
}

// Forces add up here until the next step takes them.
void RigidbodyBase::Push(Vec3 amount, ForceMode mode) {
  (mode == ForceMode::Force ? force : motion.velocity) += amount;
}

void RigidbodyBase::OnEnable() { simulation.Add(*this); }

void RigidbodyBase::OnDisable() { simulation.Remove(*this); }
