/*
 * Adds a collider to its simulation when it is enabled, removes it when it is disabled, and
 * describes the fields that 3D and 2D share.
 */
#include "engine/physics/collider_base.h"

#include "engine/physics/simulation.h"

void ColliderBase::Describe(Type<ColliderBase>& type) {
  type.Field("isTrigger", &ColliderBase::isTrigger)
      .Field("friction", &ColliderBase::friction)
      .Field("bounciness", &ColliderBase::bounciness)
      .Field("reportsCollisions", &ColliderBase::reportsCollisions);
}

void ColliderBase::OnEnable() { simulation.Add(*this); }

void ColliderBase::OnDisable() { simulation.Remove(*this); }
