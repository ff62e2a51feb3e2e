/*
 * Builds a placed shape from a 3D collider's fields and its object's current transform. A ray is
 * tested against a freshly made shape, so nothing needs updating when the object moves. Contacts
 * go the other way, through a table of calls to the listeners on an object.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/io/resources.h"
#include "engine/physics/contact_delivery.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh.h"

Collider::Collider() : ColliderBase(Physics::World()) {}

Rigidbody* Collider::AttachedBody() const { return Object().GetInParent<Rigidbody>(); }

std::optional<RaycastHit> Collider::Raycast(const Ray& ray, float maxDistance) {
  if (!IsRunning()) return std::nullopt;
  const auto hit = Intersect(ray, Place());
  // Distances are in world units however long the ray's direction is, and a hit at exactly
  // `maxDistance` counts.
  if (!hit || hit->distance > maxDistance) return std::nullopt;
  return RaycastHit{*hit, this};
}

Pose Collider::PoseAt(Vec3 center) const { return {Object().TransformPoint(center), Object().Rotation()}; }

void Collider::Report(const ContactReport& contact, SceneObject& object) {
  using Listener = ContactListener;
  // The three collision calls are indexed by phase, so they must stay in the order enter, stay,
  // exit.
  constexpr ContactDelivery<Listener, Collider> kDeliver{
      {&Listener::OnCollisionEnter, &Listener::OnCollisionStay, &Listener::OnCollisionExit},
      &Listener::OnTriggerEnter,
      &Listener::OnTriggerStay,
      &Listener::OnTriggerExit};
  kDeliver(contact, *this, object);
}

void BoxCollider::Describe(Type<BoxCollider>& type) {
  type.Base<Collider>().Field("center", &BoxCollider::center).Field("size", &BoxCollider::size);
}

PlacedShape BoxCollider::Place() const {
  // The absolute value keeps a mirrored object from getting negative extents: size 2 at scale -3
  // gives a half side of 3.
  return {BoxShape{glm::abs(size * Object().WorldScale()) / 2.F}, PoseAt(center)};
}

void SphereCollider::Describe(Type<SphereCollider>& type) {
  type.Base<Collider>().Field("center", &SphereCollider::center).Field("radius", &SphereCollider::radius);
}

PlacedShape SphereCollider::Place() const {
  const Vec3 radii = glm::abs(Object().WorldScale() * radius);
  // A sphere stays round under uneven scale: radius 0.5 at scale (1, -4, 2) gives 2.
  return {SphereShape{std::max({radii.x, radii.y, radii.z})}, PoseAt(center)};
}

void MeshCollider::Describe(Type<MeshCollider>& type) {
  type.Base<Collider>().Field("mesh", &MeshCollider::mesh).Field("convex", &MeshCollider::convex);
}

PlacedShape MeshCollider::Place() const {
  const Rigidbody* body = AttachedBody();
  // The scale keeps its sign, because the ray test tells a mirrored mesh by it.
  return {MeshShape{mesh, Object().WorldScale(), convex || (body && !body->isKinematic)}, PoseAt(Vec3(0))};
}
