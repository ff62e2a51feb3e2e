/*
 * Registers the concrete physics components, first 3D and then 2D, each under its class name.
 * `Collider` and `Collider2D` are left out, as they are abstract and cannot be created themselves.
 */
#include "engine/physics/physics_types.h"

#include "engine/physics/collider.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/component_types.h"

void RegisterPhysicsTypes() {
  ComponentTypes::Add<BoxCollider>("BoxCollider");
  ComponentTypes::Add<MeshCollider>("MeshCollider");
  ComponentTypes::Add<SphereCollider>("SphereCollider");
  ComponentTypes::Add<Rigidbody>("Rigidbody");

  ComponentTypes::Add<BoxCollider2D>("BoxCollider2D");
  ComponentTypes::Add<CircleCollider2D>("CircleCollider2D");
  ComponentTypes::Add<Rigidbody2D>("Rigidbody2D");
}
