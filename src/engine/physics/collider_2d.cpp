/*
 * Places circles and boxes in the x-y plane. The offset goes through the object's full 3D
 * transform and only the resulting pose is flattened, so both shapes share one placement. Contacts
 * reach listeners through the same delivery template as in 3D, filled with the 2D calls.
 */
#include "engine/physics/collider_2d.h"

#include <algorithm>

#include "engine/physics/contact_delivery.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"

void Collider2D::Describe(Type<Collider2D>& type) {
  type.Base<ColliderBase>().Field("offset", &Collider2D::offset);
}

Collider2D::Collider2D() : ColliderBase(Physics2D::World()) {}

Rigidbody2D* Collider2D::AttachedBody() const { return Object().GetInParent<Rigidbody2D>(); }

Pose Collider2D::FlatPose() const {
  return Pose{Object().TransformPoint(Vec3(offset, 0)), Object().Rotation()}.Flattened();
}

void Collider2D::Report(const ContactReport& contact, SceneObject& object) {
  using Listener = ContactListener2D;
  constexpr ContactDelivery<Listener, Collider2D> kDeliver{
      {&Listener::OnCollisionEnter2D, &Listener::OnCollisionStay2D, &Listener::OnCollisionExit2D},
      &Listener::OnTriggerEnter2D,
      &Listener::OnTriggerStay2D,
      &Listener::OnTriggerExit2D};
  kDeliver(contact, *this, object);
}

void CircleCollider2D::Describe(Type<CircleCollider2D>& type) {
  type.Base<Collider2D>().Field("radius", &CircleCollider2D::radius);
}

PlacedShape CircleCollider2D::Place() const {
  const Vec3 radii = glm::abs(Object().WorldScale() * radius);
  // The z scale is left out: radius 0.5 at scale (2, -3, 10) gives 1.5.
  return {SphereShape{std::max(radii.x, radii.y)}, FlatPose()};
}

void BoxCollider2D::Describe(Type<BoxCollider2D>& type) {
  type.Base<Collider2D>().Field("size", &BoxCollider2D::size);
}

PlacedShape BoxCollider2D::Place() const {
  // The box has no depth, whatever the z scale: size (2, 1) at scale (3, 1, 5) gives half sides
  // (3, 0.5, 0).
  return {BoxShape{glm::abs(Vec3(size, 0) * Object().WorldScale()) / 2.F}, FlatPose()};
}
